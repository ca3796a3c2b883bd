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
constexpr float driveAverageFactor = 0.5f;  ///< Each driven wheel's share of the torque.
constexpr float skidSpeed = 1.8f;           ///< Metres a second sideways.
constexpr float traceSpacing = 0.6f;        ///< Metres between the points of a skid mark.
constexpr float traceLifetime = 3;          ///< Seconds after the skid.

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
    : WheelSet(car, collidersFromTheRear(), 6), wheelModelZOffset(car.carTruck->localPosition().z) {
    for (int index = 0; index < maxWheelCount; ++index) {
        Slot& slot = slots[index];
        if (const SceneObject* node = car.object().findDeep(nodeName(index, "collider")))
            slot.collider = node->component<WheelCollider>();
        slot.model = car.object().findDeep(nodeName(index, "model"));
        if (slot.model) slot.model->setParent(car.carTruck);
    }
    for (WheelCollider* wheel : std::span(wheelColliderArray).subspan(driveWheels().size())) {
        wheel->motorTorque = wheel->brakeTorque = 0;
        wheel->damping = 0.0001f;
    }
}

void CarWheels::AdjustRPM() {
    applyEngine(driveAverageFactor, 1, 0.5f);
    if (car.drive) return;
    // A waiting car shivers.
    for (const Slot& front : std::span(slots).first(frontSlots)) {
        if (!front.collider || Random::range(-10, 10) <= 8 || !front.isGrounded()) continue;
        car.rigbody->changeVelocityAt(Axis::up * Random::range(0.0f, 0.1f), front.collider->object().position());
    }
}

void CarWheels::Brake() {
    setTorque(0, car.maxBrakeTorque);
}

void CarWheels::SetActive(bool active) {
    WheelSet::SetActive(active);
    // Otherwise the next skid would be joined to this one, across all the road that the robot ran.
    std::ranges::for_each(slots, endTrace);
}

bool CarWheels::IsFrontGrounded(bool needAll) const {
    const auto grounded = std::ranges::count_if(std::span(slots).first(frontSlots), &Slot::isGrounded);
    return needAll ? grounded == frontSlots : grounded > 0;
}

bool CarWheels::IsFly() const {
    return !isAnyGrounded() && car.object().position().y > 3;
}

void CarWheels::SyncWheelModel(float deltaTime, bool frontZ) {
    const Vector3 heading = car.carTruck->forward() * Vector3(1, 0, 1);
    const float steering = frontZ ? clamp(signedAngle(heading, Axis::forward, Axis::up), -30, 30) : 0;
    wheelOffsetAngle = lerpAngle(wheelOffsetAngle, steering, 5 * deltaTime);
    // The models lean with the body, so they are shifted back onto the road.
    const float tilt = (car.carTruck->localRotation() * Axis::up).x;
    for (int index = 0; index < maxWheelCount; ++index) {
        const Slot& slot = slots[index];
        if (!slot.isWhole()) continue;
        const float shift = !slot.isGrounded() ? 0 : index % 2 ? tilt : -tilt;
        const Vector3 hub = car.object().pointToLocal(slot.collider->hubPosition());
        slot.model->setLocalPosition(hub + Vector3(0, shift, -wheelModelZOffset));
        slot.model->setLocalEulerAngles({slot.collider->rollAngle(), index < frontSlots ? wheelOffsetAngle : 0, 0});
    }
}

void CarWheels::PlayTireTrace(bool force) {
    if (!car.isHost || !car.carTruck->activeSelf() || car.cfg->tireTrace().empty()) return;
    const bool sliding = std::abs(car.rigbody->velocity().x) > skidSpeed;
    for (int index = maxWheelCount - 1, handled = 0; index >= frontSlots && handled < 2; --index) {
        Slot& slot = slots[index];
        if (!slot.isWhole()) continue;
        ++handled;
        force || (sliding && slot.isGrounded()) ? extendTrace(slot) : endTrace(slot);
    }
}

void CarWheels::extendTrace(Slot& slot) {
    if (!slot.trace) {
        const SceneObject* mark = ResHelper::Instantiate(car.cfg->tireTrace(), LevelRuntime::root());
        slot.trace = mark ? mark->component<LineRenderer>() : nullptr;
        if (!slot.trace) return;
    }
    const float drop = slot.model->localScale().y * slot.collider->radius - 0.15f;
    const Vector3 point = slot.model->position() + Vector3(0, -drop, 0.1f);
    auto& points = slot.trace->points;
    if (points.empty() || points.back().z < point.z - traceSpacing) points.push_back(point);
}

void CarWheels::endTrace(Slot& slot) {
    if (slot.trace) Tweens::destroyAfter(slot.trace->object(), traceLifetime);
    slot.trace = nullptr;
}

void CarWheels::Death() {
    const Vector3 blast = car.object().position() + Vector3(0, 0.5f, -2);
    for (Slot& slot : slots) {
        endTrace(slot);
        if (!slot.model) continue;
        slot.model->setActive(true);
        if (slot.collider) slot.model->addComponent<BoxCollider>().setSize(slot.collider->radius * Vector3(1, 2, 2));
        RigidBody& body = Debris::loosen(*slot.model);
        body.drag = 0.4f;
        body.applyBlast(30, blast, 10);
        body.setAngularVelocity(Debris::cartwheel());
        Tweens::destroyAfter(*slot.model, Debris::lifetime);
    }
}

}  // namespace ironlane
