#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_sign_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// The seven-day sign-in: one reward a day, or the same twice for an ad.
class SignWindow final : public ClosableWindow<WinResConfig::SignWindow, MainSignWindowCollect> {
public:
    void OnInit() override;
    void OnClose() override;

private:
    void showWeek();
    void claim();
    void claimDouble();
    void sign(int times, const ui::Widget* from);

    Ref<ui::Controller> curCanGet;       ///< The "get" state of the day that is signed next.
    const signinItem* curCfg = nullptr;  ///< Its row.
};

}  // namespace ironlane
