/*
 * Runs a car's boost from start to end. StartAccelerate extends the time left and shoves the car
 * along the pad, UpdateAccelerate counts the time down, and StopAccelerate clears the state. The
 * flames follow _isAccelerating, so the flag is set before each sync.
 */
#include "battle/cars/car_boost.h"

#include "battle/camera/follow_camera.h"
#include "battle/cars/car_base.h"
#include "data/config/tuning.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "platform/render/particle_system.h"

namespace ironlane {

void CarBoost::SetAttribute(const Data::Config::CarAttributeItem& row) {
    _settings.accelerateDuration = row.accelerateDuration();
    _settings.accelerateSprintForce = row.accelerateSprintForce();
}

void CarBoost::StartAccelerate(float duration, Vector3 normal) {
    if (std::abs(normalized(normal).y) < leastPadUpward) return;
    // Boosts don't add up: a pad of 1 second hit with 0.4 left gives 1, not 1.4.
    accelerateTimeRemaining = std::max(duration, accelerateTimeRemaining);
    // On a flat pad this points straight ahead; on a ramp it tilts with the slope.
    const Vector3 along = normalized(cross(normal, Axis::left));
    const float lift = along.y > leastLiftSlope ? along.y * Tuning::PadLift() : 0;
    Vector3 velocity = car.rigbody->velocity();
    // The interval keeps a car that triggers pads in quick succession from being shoved each time.
    if (!_isAccelerating || accelerateTime >= sprintInterval) {
        _isAccelerating = true;
        SyncAccelerateEffect();
        accelerateTime = 0;
        if (car.isHost) {
            // Clamped before the shove: with the default force, a player at 10 on a flat pad goes
            // to 15, then 23.
            velocity.z = clamp(velocity.z, leastSprintSpeed, car.accelerateMaxRPM() * CarBase::speedPerRPM);
            if (FollowCamera* camera = FollowCamera::Singleton()) camera->StartAccEft();
            ResHelper::Haptic(HapticKind::Medium);
            ResHelper::PlaySound(Sound::Boost);
        }
        velocity += Vector3(along.x, lift, along.z) * _settings.accelerateSprintForce;
    }
    // Replaces the upward speed, even when no sprint was due.
    if (lift > leastLeap) velocity.y = clamp(lift, 0, fastestLeap);
    car.rigbody->setVelocity(velocity);
}

void CarBoost::UpdateAccelerate(float time) {
    if (!_isAccelerating) return;
    accelerateTime += time;
    accelerateTimeRemaining -= time;
    if (accelerateTimeRemaining <= 0) StopAccelerate();
}

void CarBoost::StopAccelerate() {
    if (FollowCamera* camera = FollowCamera::Singleton(); camera && car.isHost) camera->StopAccEft();
    accelerateTime = accelerateTimeRemaining = 0;
    ObjectTimers::cancel(accelerateTransform);
    _isAccelerating = false;
    SyncAccelerateEffect();
}

void CarBoost::SyncAccelerateEffect() {
    for (const auto* flames : {&carAccelerateEffects, &robotAccelerateEffects}) {
        for (ParticleSystem* flame : *flames) {
            if (flame) _isAccelerating ? flame->play() : flame->stop();
        }
    }
}

}  // namespace ironlane
