/*
 * Enters the platform's own component classes into the registry, in which the template loader
 * looks up each class that a stored template names.
 */
#include "platform/scene/component_registry.h"

// Drawing
#include "platform/render/camera.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_renderer.h"

// Physics
#include "platform/physics/ball_joint.h"
#include "platform/physics/wheel_collider.h"

// Animation
#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"

// Input
#include "platform/input/gestures.h"

namespace ironlane {

// Must run before the first template is built: a class absent at that moment leaves its node
// without the component and logs an "unknown component" error.
void registerPlatformComponents() {
    // Drawing
    registerComponent<Camera>();
    registerComponent<ContactShadow>();
    registerComponent<Light>();
    registerComponent<LineRenderer>();
    registerComponent<MeshRenderer>();
    registerComponent<ParticleSystem>();
    // ShadowFloor has no header of its own name in the list above, nor has RigidBody. Both arrive
    // through other includes, so one that looks unused may be needed.
    registerComponent<ShadowFloor>();
    registerComponent<TextRenderer>();

    // Physics
    registerComponent<RigidBody>();
    registerComponent<BoxCollider>();
    registerComponent<SphereCollider>();
    registerComponent<CapsuleCollider>();
    registerComponent<HullCollider>();
    registerComponent<WheelCollider>();
    registerComponent<BallJoint>();

    // Animation
    registerComponent<Animator>();
    registerComponent<ClipPlayer>();

    // Input
    registerComponent<DragRecognizer>();
    registerComponent<PinchRecognizer>();
    registerComponent<TapRecognizer>();
    registerComponent<LongPressRecognizer>();
    registerComponent<SwipeRecognizer>();
}

}  // namespace ironlane
