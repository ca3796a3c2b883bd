#pragma once

#include <vector>

#include "data/config/combat_rows.h"
#include "platform/math/vector.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

class CarBase;
class ParticleSystem;

/// A car's boost. A pad, a revive or a challenge sets it off; while it lasts the car drives to its boost speed cap and
/// torque, and each sprint shoves it along the pad.
class CarBoost {
public:
    /// From the car's attribute row.
    struct Settings {
        float accelerateDuration = 1;     ///< Seconds that a boost goes on after the car leaves the pad.
        float accelerateSprintForce = 8;  ///< Metres a second that a sprint adds along the pad.
    };

    static constexpr float sprintInterval = 0.25f;  ///< Seconds of boosting between two sprints.
    static constexpr float leastSprintSpeed = 15;   ///< Metres a second from which the player's sprint starts.
    static constexpr float leastPadUpward = 0.05f;  ///< Upward share of a pad's normal below which it is a wall.
    static constexpr float leastLiftSlope = 0.01f;  ///< Upward share of the pad's direction from which it lifts.
    static constexpr float leastLeap = 0.3f;        ///< Metres a second of lift from which the car is thrown up.
    static constexpr float fastestLeap = 30;        ///< Metres a second upward, at most.

    explicit CarBoost(CarBase& car) : car(car) {}

    void SetAttribute(const Data::Config::CarAttributeItem& row);
    const Settings& settings() const { return _settings; }

    bool isAccelerating() const { return _isAccelerating; }
    void StartAccelerate(float duration, Vector3 normal);
    void UpdateAccelerate(float time);
    void StopAccelerate();
    void SyncAccelerateEffect();

    Ref<SceneObject> accelerateTransform;  ///< The car's node "accelerate": its children carry the car's flames.
    std::vector<Ref<ParticleSystem>> carAccelerateEffects;    ///< The car's flames.
    std::vector<Ref<ParticleSystem>> robotAccelerateEffects;  ///< The robot's flames.

private:
    CarBase& car;
    Settings _settings;

    bool _isAccelerating = false;
    float accelerateTimeRemaining = 0;  ///< Seconds of boost left.
    float accelerateTime = -0.001f;     ///< Seconds since the last sprint.
};

}  // namespace ironlane
