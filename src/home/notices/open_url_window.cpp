/*
 * Each message replaces the web view with a new one fitted to pageGraph; without a string it stays
 * blank.
 */
#include "home/notices/open_url_window.h"

namespace ironlane {

void OpenUrlWindow::HandleMessage(int /*msgId*/, const std::any& para) {
    curWebview = std::make_unique<UWebView>();
    curWebview->SetMargins(uis.pageGraph);
    if (const auto* url = unbox<std::string>(para)) curWebview->Load(*url);
}

}  // namespace ironlane
