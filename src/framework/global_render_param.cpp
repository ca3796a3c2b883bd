/*
 * Swaps fog, ambient light and shadow settings in on enable and back out on disable. Both
 * directions use tuples of references, one to the live settings and one to the saved fields, and
 * assigning one tuple to the other copies the values across. Each component puts back what it
 * found, so several of them must be disabled in the reverse order of enabling.
 */
#include "framework/global_render_param.h"

#include <tuple>

#include "platform/scene/fields.h"

namespace ironlane {

void GlobalRenderParam::loadFields(const Fields& fields) {
    fields.read("fogColor", fogColor);
    fields.read("enableFog", enableFog);
    fields.read("fogMode", fogMode, {"none", "linear", "exponential", "exponentialSquared"});
    fields.read("fogDensity", fogDensity);
    fields.read("fogStart", fogStart);
    fields.read("fogEnd", fogEnd);

    fields.read("ambientColor", ambientColor);
    fields.read("skyColor", skyColor);
    fields.read("equatorColor", equatorColor);
    fields.read("groundColor", groundColor);

    fields.read("ChangeShadowPara", ChangeShadowPara);
    fields.read("shadowCascade2Split", shadowCascade2Split);
    fields.read("shadowCascade4Split", shadowCascade4Split);
    fields.read("shadowCascades", shadowCascades);
    fields.read("shadowDistance", shadowDistance);
    fields.read("shadowmaskMode", shadowmaskMode, {"mask", "distanceMask"});
    fields.read("shadowResolution", shadowResolution, {"low", "medium", "high", "veryHigh"});
    fields.read("shadows", shadows, {"disabled", "hardOnly", "all"});
    fields.read("shadowProjection", shadowProjection, {"closeFit", "stableFit"});
    fields.read("shadowNearPlaneOffset", shadowNearPlaneOffset);
}

namespace {

/// The fog and ambient light in force, in the order of the `old` fields.
auto lightOf(RenderSettings& settings) {
    Fog& fog = settings.fog;
    Ambient& ambient = settings.ambient;
    // The order must match oldLight. Fog start and end are both floats, so swapping them in one
    // list alone would compile and restore them the wrong way round.
    return std::tie(fog.color, fog.enabled, fog.mode, fog.density, fog.start, fog.end, ambient.overall, ambient.sky,
                    ambient.equator, ambient.ground);
}

auto shadowsOf(ShadowSettings& shadows) {
    // Pairs by position with oldShadowSettings; a setting added to one needs its partner at the
    // same place in the other.
    return std::tie(shadows.cascade2Split, shadows.cascade4Split, shadows.cascades, shadows.distance, shadows.maskMode,
                    shadows.resolution, shadows.quality, shadows.projection, shadows.nearPlaneOffset);
}

}  // namespace

// The header declares a deduced return type, so this body must stay above onEnable and onDisable,
// which use it.
auto GlobalRenderParam::oldLight() {
    return std::tie(oldFogColor, oldEnableFog, oldFogMode, oldFogDensity, oldFogStart, oldFogEnd, oldAmbientColor,
                    oldSkyColor, oldEquatorColor, oldGroundColor);
}

auto GlobalRenderParam::oldShadowSettings() {
    return std::tie(oldShadowCascade2Split, oldShadowCascade4Split, oldShadowCascades, oldShadowDistance,
                    oldShadowmaskMode, oldShadowResolution, oldShadows, oldShadowProjection, oldShadowNearPlaneOffset);
}

void GlobalRenderParam::onEnable() {
    RenderSettings& settings = renderSettings();
    oldLight() = lightOf(settings);
    // Those in force, not its own: putting back its own settings would leave them after it is gone.
    oldShadowSettings() = shadowsOf(settings.shadows);
    // Filled by position in the order of Fog's members, which is not the order used in lightOf.
    settings.fog = {enableFog, fogMode, fogColor, fogDensity, fogStart, fogEnd};
    settings.ambient = {ambientColor, skyColor, equatorColor, groundColor};
    // The shadow settings were saved whatever this flag says, so onDisable has real values even if
    // the flag is switched on in between.
    if (ChangeShadowPara) applyShadows(settings.shadows);
}

void GlobalRenderParam::applyShadows(ShadowSettings& settings) const {
    // 0 counts as a real split here, while the cascade count and near plane offset must be above 0
    // to be applied.
    if (shadowCascade2Split >= 0) settings.cascade2Split = shadowCascade2Split;
    // A vector near zero means "leave alone": (0.05, 0.05, 0.05) is about 0.087 long and is
    // skipped; (0.1, 0.2, 0.5) is about 0.55 long and is applied.
    if (length(shadowCascade4Split) > 0.1f) settings.cascade4Split = shadowCascade4Split;
    if (shadowCascades > 0) settings.cascades = shadowCascades;
    if (shadowNearPlaneOffset > 0) settings.nearPlaneOffset = shadowNearPlaneOffset;
    // From here on no value means "leave alone": with ChangeShadowPara on, these are put in force
    // as they stand.
    settings.distance = shadowDistance;
    settings.maskMode = shadowmaskMode;
    settings.resolution = shadowResolution;
    settings.quality = shadows;
    settings.projection = shadowProjection;
}

void GlobalRenderParam::onDisable() {
    RenderSettings& settings = renderSettings();
    lightOf(settings) = oldLight();
    if (ChangeShadowPara) shadowsOf(settings.shadows) = oldShadowSettings();
}

}  // namespace ironlane
