#include "framework/global_render_param.h"

#include <utility>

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

void GlobalRenderParam::onEnable() {
    RenderSettings& settings = renderSettings();
    oldFog = std::exchange(settings.fog, {enableFog, fogMode, fogColor, fogDensity, fogStart, fogEnd});
    oldAmbient = std::exchange(settings.ambient, {ambientColor, skyColor, equatorColor, groundColor});
    oldShadows = settings.shadows;
    if (ChangeShadowPara) applyShadows(settings.shadows);
}

void GlobalRenderParam::applyShadows(ShadowSettings& settings) const {
    if (shadowCascade2Split >= 0) settings.cascade2Split = shadowCascade2Split;
    if (length(shadowCascade4Split) > 0.1f) settings.cascade4Split = shadowCascade4Split;
    if (shadowCascades > 0) settings.cascades = shadowCascades;
    if (shadowNearPlaneOffset > 0) settings.nearPlaneOffset = shadowNearPlaneOffset;
    settings.distance = shadowDistance;
    settings.maskMode = shadowmaskMode;
    settings.resolution = shadowResolution;
    settings.quality = shadows;
    settings.projection = shadowProjection;
}

void GlobalRenderParam::onDisable() {
    RenderSettings& settings = renderSettings();
    settings.fog = oldFog;
    settings.ambient = oldAmbient;
    if (ChangeShadowPara) settings.shadows = oldShadows;
}

}  // namespace ironlane
