#pragma once

#include "screens/bindings/main_boss_select_host_car_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The choice of a ranged car for the fight: an owned one, or any other for an ad.
class BossSelectHostCarWindow final
    : public ClosableWindow<WinResConfig::BossSelectHostCarWindow, MainBossSelectHostCarWindowCollect> {
public:
    void OnInit() override;
    void SetText(const std::string& lang) override;

private:
    void listCars();
    void UpdateSelectCar(int id);
    void Play();
    void AdPlay();
};

}  // namespace ironlane
