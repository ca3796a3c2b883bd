#include "battle/cars/car_wheels.h"

#include "battle/cars/car_base.h"
#include "battle/cars/debris.h"
#include "battle/level/level_runtime.h"
#include "framework/res_helper.h"
#include "platform/math/random.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/tween.h"

namespace ironlane {
namespace {

constexpr int frontSlots = 2;
constexpr float gripStiffness = 6;
constexpr float driveAverageFactor = 0.5f;   ///< Each driven wheel's share of the torque.
constexpr float drivenDamping = 1;           ///< Of a driven wheel while the car drives.
constexpr float freeWheelDamping = 0.0001f;  ///< Of the wheels that only roll.
constexpr float standingBrake = 0.5f;        ///< Share of the brake torque on each driven wheel of a car that waits.
constexpr int shiverDraw = 10, shiverAbove = 8;  ///< A front wheel shivers when a draw in -10..9 is above 8.
constexpr float strongestShiver = 0.1f;          ///< Metres a second up.
constexpr float flyingHeight = 3;                ///< Metres above which a car with no wheel on the ground flies.
constexpr float mostWheelTurn = 30;              ///< Degrees that the front wheels' models steer either way,
constexpr float wheelTurnRate = 5;               ///< closing this share of the way each second.
constexpr float traceLift = 0.15f;               ///< Metres above the bottom of the tyre that a skid mark lies,
constexpr float traceAhead = 0.1f;               ///< and metres ahead of its middle.
constexpr Vector3 blastOffset{0, 0.5f, -2};      ///< Metres from the car to where the wheels are blown from,
constexpr float blastSpeed = 30;                 ///< at this many metres a second
constexpr float blastRadius = 10;                ///< within this many metres.
constexpr float wheelDebrisDrag = 0.4f;
constexpr float skidSpeed = 1.8f;     ///< Metres a second sideways.
constexpr float traceSpacing = 0.6f;  ///< Metres between the points of a skid mark.
constexpr float traceLifetime = 3;    ///< Seconds after the skid.

/// "front_left_model" ... "rear_right_model_1".
std::string nodeName(int slot, const std::string& part) {
    return std::string(slot < frontSlots ? "front" : "rear") + (slot % 2 ? "_right_" : "_left_") + part +
           (slot >= 4 ? "_1" : "");
}

std::vector<std::string> collidersFromTheRear() {
    std::vector<std::string> names;
    for (int slot = CarWheels::maxWheelCount - 1; slot >= 0; --slot) names.push_back(nodeName(slot, "collider"));
    return names;
}

}  // namespace

CarWheels::CarWheels(CarBase& car)
    : WheelSet(car, collidersFromTheRear(), gripStiffness), wheelModelZOffset(car.carTruck->localPosition().z) {
    for (int slot = 0; slot < maxWheelCount; ++slot) {
        if (const SceneObject* node = car.object().findDeep(nodeName(slot, "collider")))
            slotColliders[slot] = node->component<WheelCollider>();
        wheelModelTransArray[slot] = car.object().findDeep(nodeName(slot, "model"));
        if (wheelModelTransArray[slot]) wheelModelTransArray[slot]->setParent(car.carTruck);
    }
    for (WheelCollider* wheel : std::span(wheelColliderArray).subspan(driveColliderArray.size())) {
        wheel->motorTorque = wheel->brakeTorque = 0;
        wheel->damping = freeWheelDamping;
    }
}

void CarWheels::AdjustRPM() {
    applyEngine(driveAverageFactor, drivenDamping, standingBrake);
    if (car.drive) return;
    // A waiting car shivers.
    for (int slot = 0; slot < frontSlots; ++slot) {
        const WheelCollider* front = slotColliders[slot];
        if (!front || Random::range(-shiverDraw, shiverDraw) <= shiverAbove || !front->isGrounded()) continue;
        car.rigbody->changeVelocityAt(Axis::up * Random::range(0.0f, strongestShiver), front->object().position());
    }
}

void CarWheels::Brake() {
    setTorque(0, car.maxBrakeTorque);
}

void CarWheels::SetActive(bool active) {
    WheelSet::SetActive(active);
    // Otherwise the next skid would be joined to this one, across all the road that the robot ran.
    for (int slot = 0; slot < maxWheelCount; ++slot) endTrace(slot);
}

bool CarWheels::IsFrontGrounded(bool needAll) const {
    const int grounded = isGrounded(0) + isGrounded(1);
    return needAll ? grounded == frontSlots : grounded > 0;
}

bool CarWheels::IsFly() const {
    return !isAnyGrounded() && car.object().position().y > flyingHeight;
}

void CarWheels::SyncWheelModel(float deltaTime, bool frontZ) {
    const Vector3 heading = car.carTruck->forward() * Vector3(1, 0, 1);
    const float steering =
        frontZ ? clamp(signedAngle(heading, Axis::forward, Axis::up), -mostWheelTurn, mostWheelTurn) : 0;
    wheelOffsetAngle = lerpAngle(wheelOffsetAngle, steering, wheelTurnRate * deltaTime);
    // The models lean with the body, so they are shifted back onto the road.
    const float tilt = (car.carTruck->localRotation() * Axis::up).x;
    for (int slot = 0; slot < maxWheelCount; ++slot) {
        if (!isWhole(slot)) continue;
        const WheelCollider& collider = *slotColliders[slot];
        SceneObject& model = *wheelModelTransArray[slot];
        const float shift = !collider.isGrounded() ? 0 : slot % 2 ? tilt : -tilt;
        const Vector3 hub = car.object().pointToLocal(collider.hubPosition());
        model.setLocalPosition(hub + Vector3(0, shift, -wheelModelZOffset));
        model.setLocalEulerAngles({collider.rollAngle(), slot < frontSlots ? wheelOffsetAngle : 0, 0});
    }
}

void CarWheels::PlayTireTrace(bool force) {
    if (!car.isHost || !car.carTruck->activeSelf() || car.cfg->tireTrace().empty()) return;
    const bool sliding = std::abs(car.rigbody->velocity().x) > skidSpeed;
    for (int slot = maxWheelCount - 1, handled = 0; slot >= frontSlots && handled < 2; --slot) {
        if (!isWhole(slot)) continue;
        ++handled;
        force || (sliding && isGrounded(slot)) ? extendTrace(slot) : endTrace(slot);
    }
}

void CarWheels::extendTrace(int slot) {
    Ref<LineRenderer>& trace = mTireTraces[slot];
    if (!trace) {
        const SceneObject* mark = ResHelper::Instantiate(car.cfg->tireTrace(), LevelRuntime::root());
        trace = mark ? mark->component<LineRenderer>() : nullptr;
        if (!trace) return;
    }
    const SceneObject& model = *wheelModelTransArray[slot];
    const float drop = model.localScale().y * slotColliders[slot]->radius - traceLift;
    const Vector3 point = model.position() + Vector3(0, -drop, traceAhead);
    auto& points = trace->points;
    if (points.empty() || points.back().z < point.z - traceSpacing) points.push_back(point);
}

void CarWheels::endTrace(int slot) {
    Ref<LineRenderer>& trace = mTireTraces[slot];
    if (trace) Tweens::destroyAfter(trace->object(), traceLifetime);
    trace = nullptr;
}

void CarWheels::Death() {
    const Vector3 blast = car.object().position() + blastOffset;
    for (int slot = 0; slot < maxWheelCount; ++slot) {
        endTrace(slot);
        SceneObject* model = wheelModelTransArray[slot];
        if (!model) continue;
        model->setActive(true);
        if (const WheelCollider* collider = slotColliders[slot])
            model->addComponent<BoxCollider>().setSize(collider->radius * Vector3(1, 2, 2));
        RigidBody& body = Debris::loosen(*model);
        body.drag = wheelDebrisDrag;
        body.applyBlast(blastSpeed, blast, blastRadius);
        body.setAngularVelocity(Debris::cartwheel());
        Tweens::destroyAfter(*model, Debris::lifetime);
    }
}

}  // namespace ironlane
