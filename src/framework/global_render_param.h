#pragma once

#include "platform/render/render_settings.h"
#include "platform/scene/component.h"

namespace ironlane {

/// Puts its fog, ambient light and shadow settings in force while it is enabled.
class GlobalRenderParam final : public Component {
public:
    Color fogColor = Colors::white;
    bool enableFog = false;
    FogMode fogMode = FogMode::None;
    float fogDensity = 0.01f;
    float fogStart = 0.1f;  ///< Metres.
    float fogEnd = 100;     ///< Metres.

    Color ambientColor = Colors::grey;
    Color skyColor = Colors::grey;
    Color equatorColor = Colors::grey;
    Color groundColor = Colors::grey;

    bool ChangeShadowPara = false;   ///< Whether the settings below are applied.
    float shadowCascade2Split = -1;  ///< Applied unless negative.
    Vector3 shadowCascade4Split;     ///< Applied when longer than 0.1.
    int shadowCascades = -1;         ///< Applied when positive.
    float shadowDistance = -1;       ///< Metres.
    ShadowSettings::MaskMode shadowmaskMode = ShadowSettings::MaskMode::Mask;
    ShadowSettings::Resolution shadowResolution = ShadowSettings::Resolution::Medium;
    ShadowSettings::Quality shadows = ShadowSettings::Quality::HardOnly;
    ShadowSettings::Projection shadowProjection = ShadowSettings::Projection::CloseFit;
    float shadowNearPlaneOffset = -1;  ///< Applied when positive.

private:
    void loadFields(const Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

    void applyShadows(ShadowSettings& settings) const;
    auto oldLight();
    auto oldShadowSettings();

    // What was in force before, to be put back.
    Color oldFogColor;
    bool oldEnableFog = false;
    FogMode oldFogMode = FogMode::None;
    float oldFogDensity = 0;
    float oldFogStart = 0;
    float oldFogEnd = 0;
    Color oldAmbientColor;
    Color oldSkyColor;
    Color oldEquatorColor;
    Color oldGroundColor;
    float oldShadowCascade2Split = 0;
    Vector3 oldShadowCascade4Split;
    int oldShadowCascades = 0;
    float oldShadowDistance = 0;
    ShadowSettings::MaskMode oldShadowmaskMode = ShadowSettings::MaskMode::Mask;
    ShadowSettings::Resolution oldShadowResolution = ShadowSettings::Resolution::Medium;
    ShadowSettings::Quality oldShadows = ShadowSettings::Quality::HardOnly;
    ShadowSettings::Projection oldShadowProjection = ShadowSettings::Projection::CloseFit;
    float oldShadowNearPlaneOffset = 0;
};

}  // namespace ironlane
