/*
 * Gives the car its burst of speed from a boost pad and keeps the flames lit while it lasts.
 * StartAccelerate pushes the body and sets two clocks, which UpdateAccelerate moves on: one counts
 * down to the end, the other spaces out repeated pushes. StopAccelerate resets both and puts the
 * flames out.
 */
#include "battle/camera/follow_camera.h"
#include "battle/cars/car_base.h"
#include "data/config/tuning.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "platform/render/particle_system.h"

namespace ironlane {
namespace {

constexpr float sprintInterval = 0.25f;  ///< Seconds.
constexpr float leastSprintSpeed = 15;   ///< Metres a second from which the player's sprint starts.

}  // namespace

void CarBase::StartAccelerate(float duration, Vector3 normal) {
    if (std::abs(normalized(normal).y) < 0.05f) return;
    // Boosts overlap rather than add up: with 2 s left, a pad of 1.5 s still leaves 2 s.
    accelerateTimeRemaining = std::max(duration, accelerateTimeRemaining);
    // A flat pad's normal, straight up, gives straight ahead, (0, 0, 1), and so no lift.
    const Vector3 along = normalized(cross(normal, Axis::left));
    const float lift = along.y > 0.01f ? along.y * Tuning::PadLift() : 0;
    Vector3 velocity = rigbody->velocity();
    // onUpdate calls this in each frame spent on a pad, so a further push waits until 0.25 s after
    // the last.
    if (!isAccelerating || accelerateTime >= sprintInterval) {
        isAccelerating = true;
        SyncAccelerateEffect();
        accelerateTime = 0;
        if (isHost) {
            velocity.z = clamp(velocity.z, leastSprintSpeed, accelerateMaxRPM() * speedPerRPM);
            if (FollowCamera* camera = FollowCamera::Singleton()) camera->StartAccEft();
            ResHelper::Haptic(HapticKind::Medium);
            ResHelper::PlaySound(Sound::Boost);
        }
        velocity += Vector3(along.x, lift, along.z) * accelerateSprintForce;
    }
    if (lift > 0.3f) velocity.y = clamp(lift, 0, 30);
    rigbody->setVelocity(velocity);
}

void CarBase::UpdateAccelerate(float time) {
    if (!isAccelerating) return;
    accelerateTime += time;
    accelerateTimeRemaining -= time;
    if (accelerateTimeRemaining <= 0) StopAccelerate();
}

void CarBase::StopAccelerate() {
    if (FollowCamera* camera = FollowCamera::Singleton(); camera && isHost) camera->StopAccEft();
    accelerateTime = accelerateTimeRemaining = 0;
    ObjectTimers::cancel(accelerateTransform);
    // The flag must fall before the sync, which reads it to choose between play and stop.
    isAccelerating = false;
    SyncAccelerateEffect();
}

void CarBase::SyncAccelerateEffect() {
    for (const Particles* flames : {&carAccelerateEffects, &robotAccelerateEffects}) {
        for (ParticleSystem* flame : *flames) {
            if (flame) isAccelerating ? flame->play() : flame->stop();
        }
    }
}

}  // namespace ironlane
