#pragma once

#include "battle/props/map_props.h"

namespace ironlane {

/// Traffic that drives down the track by itself, and hurries when the player leaves it behind.
class MapPropsAutoRun final : public MapProps {
public:
    float speed = 30;                ///< Metres a second.
    float autoAccDistance = 30;      ///< Metres behind the player from which it hurries.
    float autoAccSpeedScale = 0.4f;  ///< Extra speed for each metre behind.

    MapPropsType type() const override { return MapPropsType::Animated; }
    float localZ() const override { return neverBehind; }

private:
    void loadFields(const Fields& fields) override;
    void onCreate() override { autoDestory = false; }
    void onUpdate() override;

    float realSpeed = 0;
};

}  // namespace ironlane
