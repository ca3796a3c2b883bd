#pragma once

#include "screens/bindings/main_one_life_pass_fail_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// After a death in the challenge: go on in a borrowed car for an ad, or lose the attempt.
class OneLifePassFailWindow final
    : public BoundWindow<WinResConfig::OneLifePassFailWindow, MainOneLifePassFailWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;

private:
    void OnAd();
    void revive();
    void OnExit();

    int tryOutCarId = 0;  ///< The car on offer.
};

}  // namespace ironlane
