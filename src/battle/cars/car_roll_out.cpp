/*
 * Idle until DelayStopDrive sets the line and distance; from then on each Update rewrites the
 * body's forward speed, first down to a cruise, then to a halt.
 */
#include "battle/cars/car_roll_out.h"

#include "battle/cars/car_base.h"

namespace ironlane {

void CarRollOut::DelayStopDrive(float distance, float refZ) {
    delayStopDistance = distance;
    delayStopStartZ = refZ;
    _isDelayStop = true;
}

void CarRollOut::Update(float deltaTime) {
    if (!_isDelayStop) return;
    if (car.isHost) car.setTargetX(lerp(car.targetX(), _settings.parkingLane, _settings.parkingRate * deltaTime));
    Vector3 velocity = car.rigbody->velocity();
    if (car.object().position().z - delayStopStartZ >= delayStopDistance) {
        // With a step of 1/60 second the factor is 5/60, so each step keeps about 8% of the speed.
        velocity.z *= clamp01(_settings.haltRate * deltaTime);
        car.drive = false;
    } else if (velocity.z > _settings.cruiseSpeed) {
        velocity.z -= _settings.cruiseSlowing * deltaTime;
    }
    car.rigbody->setVelocity(velocity);
}

}  // namespace ironlane
