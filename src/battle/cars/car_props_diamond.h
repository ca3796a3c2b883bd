#pragma once

#include <string>

#include "battle/cars/car_props.h"

namespace ironlane {

/// The diamonds that a rival carries: when it is wrecked they fly to the player.
class CarPropsDiamond final : public CarProps {
public:
    int count = 10;
    std::string eftDiamondPath = "Entities/Other/Diamonds";

    void loadFields(const Fields& fields) override;

private:
    void OnDead() override;

    void credit() const;
};

}  // namespace ironlane
