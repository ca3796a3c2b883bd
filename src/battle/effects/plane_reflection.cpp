/*
 * Draws the main camera's view, mirrored in the object's plane, into a texture just before the
 * surface itself is drawn, and hands that texture to the surface's material. The plane follows the
 * object's position and up axis on each draw, while field of view and aspect are copied once at
 * the start.
 */
#include "battle/effects/plane_reflection.h"

#include <glm/matrix.hpp>

#include "platform/scene/fields.h"

namespace ironlane {
namespace {

constexpr int textureSize = 1024;

// The plane as normal and offset, zero for points on it: height 2 with normal up gives (0, 1, 0,
// -2).
Vector4 planeThrough(Vector3 point, Vector3 normal) {
    return {normal, -dot(normal, point)};
}

// Moves a point back by twice its distance, which needs a unit normal: across height 2, a point at
// 5 lands at 5 - 2 * 3 = -1.
Matrix4 reflectionAcross(Vector4 plane) {
    return Matrix4(1) - 2.0f * outerProduct(Vector4(Vector3(plane), 0), plane);
}

}  // namespace

void PlaneReflection::loadFields(const Fields& fields) {
    fields.read("mainCamera", mainCamera);
    fields.read("reflectCamera", reflectCamera);
}

void PlaneReflection::onStart() {
    if (!mainCamera) mainCamera = Camera::main();
    render = object().component<Renderer>();
    if (!reflectCamera) return;
    reflectCamera->setEnabled(false);
    if (!mainCamera || !render) return;
    reflectCamera->fieldOfView = mainCamera->fieldOfView;
    reflectCamera->setAspect(mainCamera->aspect());
    reflectCamera->target = reflectTex = std::make_shared<RenderTexture>(textureSize, textureSize, false);
    reflectMaterial = render->sharedMaterial();
    render->announcesRendering = true;
}

void PlaneReflection::onWillRender(Camera&) {
    // Drawing the mirrored view can announce this surface again; the flag stops that recursion.
    if (isRendering || !mainCamera || !reflectCamera) return;
    isRendering = true;
    const Vector3 point = object().position();
    const Vector3 normal = object().up();
    reflectMatrix = reflectionAcross(planeThrough(point, normal));
    const Matrix4 worldToCamera = mainCamera->worldToCamera() * reflectMatrix;
    // The plane in the mirrored camera's space. With w = 0 the normal ignores translation, and
    // what lies above the surface stays on the positive side.
    const Vector4 clipPlane =
        planeThrough(worldToCamera * Vector4(point, 1), normalized(worldToCamera * Vector4(normal, 0)));
    reflectCamera->renderMirrored(worldToCamera, reflectCamera->obliqueProjection(clipPlane));
    reflectMaterial->setTexture("_ReflectTex", reflectTex);
    isRendering = false;
}

}  // namespace ironlane
