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
    /// The first of the frame lays out the numbers of all rivals together, once the chase camera has moved.
    void onLateUpdate() override;

private:
    void onStart() override;
    void OnRank() override;
};

}  // namespace ironlane
