/*
 * Puts a level's look into global render state: the bend of the world, the skybox, the fog and the
 * shadow map. SetRenderPara gathers the inputs of the bend, then has sampleCurve turn the camera's
 * z into bend amounts. These go to the shaders and stay in curCurveValue, from which
 * ConvertToCurvePos bends a point on the CPU. ClearRenderPara resets the bend and the shadow map.
 */
#include "battle/camera/follow_camera.h"
#include "battle/level/level_runtime.h"
#include "data/config/configs_manager.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/render/shader_globals.h"
#include "platform/render/texture.h"
#include "platform/render/world_bend.h"

namespace ironlane {
namespace {

/// Without a texture, the defaults.
void setShadowMap(std::shared_ptr<const Texture> texture, const LevelSceneConfig& layout = {}) {
    ShaderGlobals::setNumber(ShaderGlobals::shadowMapWidth, texture ? layout.shadowMapWidth : 1);
    ShaderGlobals::setNumber(ShaderGlobals::shadowMapHeight, texture ? layout.shadowMapHeight : 1);
    ShaderGlobals::setNumber(ShaderGlobals::shadowMapOffset, texture ? layout.shadowMapOffset : 0);
    // Moved from last, because the lines above still test the pointer.
    ShaderGlobals::setTexture(ShaderGlobals::shadowMap, std::move(texture));
}

}  // namespace

void LevelRuntime::SetRenderPara() {
    if (!sceneConfig) return;
    if (!levelCfg->curveMapPath().empty()) {
        curvedTex = Texture::load(levelCfg->curveMapPath());
        // Scales a z on the track to 0..1 on the curve map, so mapLength must be set first: at
        // 2000 m, z 500 samples at 0.25. The floor of 1 prevents a division by zero.
        sampleFactor = 1 / std::max(1.0f, mapLength);
    }
    mainCameraTransform = FollowCamera::Singleton()->cameraTransform;
    curCurveValue.y = levelCfg->curveY();
    sampleCurve();
    renderSettings().skybox = Material::load(levelCfg->skybox());
    renderSettings().fog.color = Color(levelCfg->fogR(), levelCfg->fogG(), levelCfg->fogB(), 255) / 255.0f;
    setShadowMap(sceneConfig->haveShadowMap ? Texture::load(sceneConfig->shadowMapPath) : nullptr, *sceneConfig);
}

void LevelRuntime::ClearRenderPara() {
    ShaderGlobals::straightenWorld();
    setShadowMap(nullptr);
}

void LevelRuntime::sampleCurve() {
    if (curvedTex && mainCameraTransform) {
        const Color sample = curvedTex->sample(0.5f, mainCameraTransform->position().z * sampleFactor);
        // A channel of 0.5 means straight: 0.7 bends by 0.2, 0.3 by -0.2.
        ShaderGlobals::setNumber(ShaderGlobals::curveX, curCurveValue.x = sample.r - 0.5f);
        ShaderGlobals::setNumber(ShaderGlobals::curveZ, curCurveValue.z = sample.g - 0.5f);
    }
    ShaderGlobals::setNumber(ShaderGlobals::curveY, curCurveValue.y);
}

Vector3 LevelRuntime::ConvertToCurvePos(Vector3 pos) const {
    return bendPoint(pos, curCurveValue, mainCameraTransform ? mainCameraTransform->position().z : 0);
}

}  // namespace ironlane
