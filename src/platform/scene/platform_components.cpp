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

void registerPlatformComponents() {
    // Drawing
    registerComponent<Camera>("Camera");
    registerComponent<ContactShadow>("ContactShadow");
    registerComponent<Light>("Light");
    registerComponent<LineRenderer>("LineRenderer");
    registerComponent<MeshRenderer>("MeshRenderer");
    registerComponent<ParticleSystem>("ParticleSystem");
    registerComponent<ShadowFloor>("ShadowFloor");
    registerComponent<TextRenderer>("TextRenderer");

    // Physics
    registerComponent<RigidBody>("RigidBody");
    registerComponent<BoxCollider>("BoxCollider");
    registerComponent<SphereCollider>("SphereCollider");
    registerComponent<CapsuleCollider>("CapsuleCollider");
    registerComponent<HullCollider>("HullCollider");
    registerComponent<WheelCollider>("WheelCollider");
    registerComponent<BallJoint>("BallJoint");

    // Animation
    registerComponent<Animator>("Animator");
    registerComponent<ClipPlayer>("ClipPlayer");

    // Input
    registerComponent<DragRecognizer>("DragRecognizer");
    registerComponent<PinchRecognizer>("PinchRecognizer");
    registerComponent<TapRecognizer>("TapRecognizer");
    registerComponent<LongPressRecognizer>("LongPressRecognizer");
    registerComponent<SwipeRecognizer>("SwipeRecognizer");
}

}  // namespace ironlane
