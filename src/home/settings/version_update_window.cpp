/*
 * Offers an update: both buttons close the window, and the ok button then opens the address held
 * in the remote config.
 */
#include "home/settings/version_update_window.h"

#include "platform/sdk/url_opener.h"
#include "services/remote/remote_config.h"

namespace ironlane {

void VersionUpdateWindow::OnInit() {
    BoundWindow::OnInit();
    uis.okBtn->onClick.set({this, &VersionUpdateWindow::Ok});
    uis.closeBtn->onClick.set({this, &VersionUpdateWindow::Back});
}

void VersionUpdateWindow::Ok() {
    Back();
    UrlOpener::open(RemoteConfig::Singleton().config.url);
}

}  // namespace ironlane
