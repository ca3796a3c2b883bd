#pragma once

#include "battle/cars/car_props.h"

namespace ironlane {

class TextRenderer;

/// A rival's place in the race, floating over it.
class CarRankBar final : public CarProps {
public:
    Ref<TextRenderer> textObj;

    void loadFields(const Fields& fields) override;
    void onUpdate() override;
    /// Slides the number off its anchor as far as it takes to show it whole, clear of the HUD.
    void onLateUpdate() override;

private:
    void OnRank() override;
};

}  // namespace ironlane
