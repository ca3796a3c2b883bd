/*
 * Keeps a car's wheel colliders in two lists and sets their torque and friction. Ground tests,
 * `ZeroTorque` and `SetActive` go over all the wheels, while motor and brake torque from
 * `setTorque` goes to the driven ones alone. `ZeroTorque` leaves zero friction behind, so the
 * driven wheels grip again only once `applyEngine` has put the kept curve back.
 */
#include "battle/cars/wheel_set.h"

#include "battle/cars/car_base.h"
#include "battle/props/map_props.h"
#include "framework/game_utils.h"
#include "framework/names/layers.h"

namespace ironlane {
namespace {

constexpr FrictionCurve zeroFrictionCurve;
constexpr float idleTorqueShare = 0.3f;  ///< Of the motor torque, for a car that idles.
constexpr float idleBrakeShare = 0.5f;   ///< Of the brake torque, for a car that idles faster than its cap.
constexpr int drivenWheels = 2;

bool isGrounded(const WheelCollider* wheel) {
    return wheel->isGrounded();
}

}  // namespace

WheelSet::WheelSet(CarBase& car, const std::vector<std::string>& names, float gripStiffness) : car(car) {
    for (const std::string& name : names) {
        SceneObject* node = car.object().findDeep(name);
        auto* wheel = node ? node->component<WheelCollider>() : nullptr;
        // A name without a node or a collider is skipped, so a wheel's index need not match that
        // of its name.
        if (!wheel) continue;
        node->setLayer(Layer::Wheel);
        wheelColliderArray.emplace_back(wheel);
        takeGripFrom(*wheel, gripStiffness);
    }
    // Capped at what was found: with one wheel the range holds one, with none it is empty, and the
    // iterator stays within the list.
    const auto driven = std::min<std::ptrdiff_t>(drivenWheels, std::ssize(wheelColliderArray));
    driveColliderArray.assign(wheelColliderArray.begin(), wheelColliderArray.begin() + driven);
}

void WheelSet::takeGripFrom(const WheelCollider& wheel, float stiffness) {
    srcFrowardFrictionCurve = wheel.forwardFriction;
    srcFrowardFrictionCurve.stiffness = stiffness;
}

bool WheelSet::IsInAcceleratorProps(MapPropsAccelerator*& accObj, Vector3& normal) const {
    for (const WheelCollider* wheel : wheelColliderArray) {
        const CastHit* ground = wheel->groundHit();
        // Wheels in the air have no hit. The first wheel in list order that stands on the layer
        // decides pad and normal.
        if (!ground || ground->collider->object().layer() != Layer::Acceleration) continue;
        accObj = ground->collider->object().component<MapPropsAccelerator>();
        normal = ground->normal;
        return true;
    }
    accObj = nullptr;
    normal = Axis::up;
    return false;
}

void WheelSet::ZeroTorque() {
    for (WheelCollider* wheel : wheelColliderArray) {
        wheel->motorTorque = wheel->brakeTorque = 0;
        wheel->forwardFriction = wheel->sidewaysFriction = zeroFrictionCurve;
    }
}

void WheelSet::SetActive(bool active) {
    for (const WheelCollider* wheel : wheelColliderArray) wheel->object().setActive(active);
}

bool WheelSet::AllGround() const {
    // True without any wheels, where `isAnyGrounded` is false.
    return std::ranges::all_of(wheelColliderArray, isGrounded);
}

bool WheelSet::isAnyGrounded() const {
    return std::ranges::any_of(wheelColliderArray, isGrounded);
}

void WheelSet::setTorque(float motor, float brake) {
    for (WheelCollider* wheel : driveColliderArray) {
        wheel->motorTorque = motor;
        wheel->brakeTorque = brake;
    }
}

void WheelSet::applyEngine(float motorShare, float damping, float standingBrake) {
    for (WheelCollider* wheel : driveColliderArray) {
        wheel->forwardFriction = srcFrowardFrictionCurve;
        wheel->sidewaysFriction = srcSidewaysFrictionCurve;
        if (car.drive) wheel->damping = damping;
    }
    if (!car.drive) return setTorque(0, car.maxBrakeTorque * standingBrake);

    // A boost outranks idling, so a car that does both gets the boost's cap.
    const float cap = car.isAccelerating() ? car.accelerateMaxRPM() : car.idlingDrive ? car.idleRPM : car.maxRPM();
    // Above the cap the motor cuts out and the car coasts; only an idling one also brakes, with
    // 500 of a brake torque of 1000.
    if (car.rigbody->velocity().z > cap * CarBase::speedPerRPM)
        return setTorque(0, car.idlingDrive ? car.maxBrakeTorque * idleBrakeShare : 0);
    const float cruising = car.maxMotorTorque() * (car.idlingDrive ? idleTorqueShare : 1);
    setTorque((car.isAccelerating() ? car.accelerateMaxMotorTorque() : cruising) * motorShare, 0);
}

}  // namespace ironlane
