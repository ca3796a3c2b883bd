#pragma once

#include "screens/bindings/main_setting_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The switches for music, sound and vibration, the version and the player's test group.
class SettingWindow final : public DismissibleWindow<WinResConfig::SettingWindow, MainSettingWindowCollect> {
public:
    void toggleMusic();
    void toggleSound();
    void toggleVibration();
    void refresh();
    /// Opens the privacy (yin si) menu. No button leads here.
    void yinsi();

    void OnInit() override;
    void OnShown() override { refresh(); }
    void OnClose() override;

private:
    /// Opens the health (jian kang) notice.
    void jiankang();
};

}  // namespace ironlane
