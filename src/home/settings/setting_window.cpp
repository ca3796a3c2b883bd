/*
 * Connects the settings buttons to the shared switches and to the windows they open. The window
 * keeps no switch state of its own: each toggle changes the setting through SwitchToggles, and
 * refresh() then draws all three buttons again. OnShown() calls refresh() too.
 */
#include "home/settings/setting_window.h"

#include "data/table_extension.h"
#include "framework/names/texts.h"
#include "platform/device/device.h"
#include "screens/switch_toggles.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/remote/remote_config.h"

namespace ironlane {
namespace {}  // namespace

void SettingWindow::OnInit() {
    DismissibleWindow::OnInit();
    uis.musicToggleBtn->onClick.set({this, &SettingWindow::toggleMusic});
    uis.vibrationToggleBtn->onClick.set({this, &SettingWindow::toggleVibration});
    uis.soundToggleBtn->onClick.set({this, &SettingWindow::toggleSound});
    uis.jiankangBtn->onClick.set({this, &SettingWindow::jiankang});
    uis.jiankangBtn->setVisible(false);
    // Hidden like the button above, so neither is on view when the window opens.
    uis.ysBtn->setVisible(false);
    AdSdkManager::ShowNative();
}

void SettingWindow::OnClose() {
    // Pairs with the ShowNative() in OnInit(); without it the ad would outlive the window.
    AdSdkManager::HideNative();
}

void SettingWindow::toggleMusic() {
    SwitchToggles::toggleMusic();
    refresh();
}

void SettingWindow::toggleSound() {
    SwitchToggles::toggleSound();
    refresh();
}

void SettingWindow::toggleVibration() {
    SwitchToggles::toggleVibration();
    refresh();
}

void SettingWindow::refresh() {
    SwitchToggles::show(*uis.soundToggleBtn, *uis.musicToggleBtn, *uis.vibrationToggleBtn);
    // Set here rather than in OnInit(), so the text is formatted again on each showing.
    uis.versionTxt->setText(TableExtension::GetLanguageTextFormat(Text::Version, device().version));
    uis.ABTTxt->setText("ABT:" + RemoteConfig::Singleton().config.abTestId);
}

void SettingWindow::yinsi() {
    UIManager::Singleton().Open(WinResConfig::YinSiWindow.name, UILayer::HUD1, true);
}

void SettingWindow::jiankang() {
    UIManager::Singleton().Open(WinResConfig::JianKangWindow.name, UILayer::HUD1, true);
}

}  // namespace ironlane
