#pragma once

#include "screens/bindings/main_one_life_pass_info_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The way into the challenge: its stages and rewards, the time left, and the tickets (tiao zhan count).
class OneLifePassInfoWindow final
    : public ClosableWindow<WinResConfig::OneLifePassInfoWindow, MainOneLifePassInfoWindowCollect> {
public:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void showStage(int stage, ui::Panel& cell) const;
    void RefreshActiveState();
    void RefreshTiaoZhanCount();
    void Play();
    void Ad();
};

}  // namespace ironlane
