/*
 * Measures a track block by growing one box around the world bounds of its terrain meshes, so the
 * size follows the world's axes and the length is its z side.
 */
#include "framework/game_utils.h"

#include "platform/render/mesh_renderer.h"

namespace ironlane::GameUtils {

Vector3 CalcMapBlockSize(SceneObject& go) {
    Bounds terrain;
    for (const MeshRenderer* renderer : go.componentsInChildren<MeshRenderer>(false)) {
        if (renderer->object().name().find("dixing_") != std::string::npos) terrain.include(renderer->worldBounds());
    }
    return terrain.size();
}

float CalcMapBlockLength(SceneObject& go) {
    return CalcMapBlockSize(go).z;
}

}  // namespace ironlane::GameUtils
