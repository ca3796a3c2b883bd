#pragma once

#include "battle/cars/car_base.h"

namespace ironlane {

class CarAI;

/// The player's car. It knocks the rivals that it touches out of its way.
class CarPlayer final : public CarBase {
public:
    std::string tireTraceName;  ///< The name of its default tyre-trace effect; the marks themselves are the row's.

    void TransformToRobot(bool adjustTrans) override;
    void onPhysicsStep() override;

private:
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

    /// Keeps the car from taking off over the rival's roof.
    void holdDown(const CarAI& rival);

    Vector3 cacheCurRigVel;  ///< As the latest physics step began.
};

}  // namespace ironlane
