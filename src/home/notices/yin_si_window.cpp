/*
 * Links one button to the window about the game and the other five to web pages, whose addresses
 * come from the SDK settings.
 */
#include "home/notices/yin_si_window.h"

#include "platform/sdk/sdk_settings.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {
namespace {

void linkToPage(ui::Button& button, const std::string& url) {
    // The lambda holds its own copy of the address, as the click comes after OnInit has returned.
    button.onClick.set([url] { UIManagerExtension::OpenUrl(url); });
}

}  // namespace

void YinSiWindow::OnInit() {
    ClosableWindow::OnInit();
    uis.selfInfoBtn->onClick.set(
        [] { UIManager::Singleton().Open(WinResConfig::SelfInfoQueryWindow.name, UILayer::HUD1, true); });

    const SdkSettings& settings = sdkSettings();
    linkToPage(*uis.yszcBtn, settings.privacyPolicyUrl);
    linkToPage(*uis.yhxyBtn, settings.userAgreementUrl);
    linkToPage(*uis.thirdsdkBtn, settings.thirdPartiesUrl);
    linkToPage(*uis.xtqxBtn, settings.permissionsUrl);
    linkToPage(*uis.grxxsjBtn, settings.collectedDataUrl);
}

}  // namespace ironlane
