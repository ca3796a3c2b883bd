#include "platform/physics/wheel_collider.h"

#include "platform/physics/world/world.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"

namespace ironlane {

float FrictionCurve::grip(float slip) const {
    return stiffness * lerp(extremumValue, asymptoteValue, inverseLerp(extremumSlip, asymptoteSlip, slip));
}

Vector3 WheelCollider::hubPosition() const {
    return object().position() + object().up() * compression;
}

float WheelCollider::rollAngle() const {
    const auto* body = object().componentInParents<RigidBody>();
    const bool gliding = body && body->interpolate && !body->isKinematic();
    const float lag = gliding ? (1 - Time::stepFraction()) * Time::fixedStep : 0;
    return 180 + signedDegrees((rolled - rimSpeed.value_or(0) / radius * lag) * degreesPerRadian - 180);
}

void WheelCollider::loadFields(const Fields& fields) {
    fields.read("radius", radius);
    fields.read("mass", mass);
    fields.read("travel", travel);
    fields.read("springFrequency", springFrequency);
    fields.read("springDamping", springDamping);
    fields.read("forwardGrip", forwardFriction.stiffness);
    fields.read("sidewaysGrip", sidewaysFriction.stiffness);
}

void WheelCollider::remount() {
    ground.reset();
    rimSpeed.reset();
    compression = 0;
    if (auto* body = object().componentInParents<RigidBody>()) global<physics::World>().rebuild(*body);
}

}  // namespace ironlane
