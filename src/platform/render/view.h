#pragma once

#include "platform/math/rotation.h"
#include "platform/render/render_settings.h"

namespace ironlane {

/// All that one picture of the scene depends on.
struct View {
    Matrix4 worldToClip;
    bool mirrored = false;  ///< The matrix swaps front and back faces.
    Vector3 eye;
    Vector3 right = Axis::right;
    Vector3 up = Axis::up;
    Vector3 forward = Axis::forward;

    bool bent = false;
    Vector3 curve;     ///< Sideways bend, vertical bend and roll; zero unless `bent`.
    float curveZ = 0;  ///< World z from which the bend grows.

    Fog fog{.enabled = false};
    const Sky* sky = nullptr;  ///< Colours the fog and the light.
    Ambient ambient;
    Vector3 toSun = normalize(Vector3(-0.5f, 0.76f, -0.42f));
    Vector3 sunlight{1, 0.95f, 0.84f};

    /// Metres ahead of the eye.
    float depthOf(Vector3 point) const { return dot(point - eye, forward); }
};

}  // namespace ironlane
