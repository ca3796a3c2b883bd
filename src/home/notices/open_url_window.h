#pragma once

#include "screens/bindings/main_open_url_window_collect.h"
#include "screens/closable_window.h"
#include "services/web/u_web_view.h"

namespace ironlane {

/// A web page inside the game. Any message brings its address.
class OpenUrlWindow final : public ClosableWindow<WinResConfig::OpenUrlWindow, MainOpenUrlWindowCollect> {
public:
    void HandleMessage(int msgId, const std::any& para) override;
    void OnClose() override { curWebview.reset(); }

private:
    std::unique_ptr<UWebView> curWebview;  ///< Null until the address arrives, and once the window closes.
};

}  // namespace ironlane
