#pragma once

#include "home/main_page.h"
#include "screens/bindings/main_main_window_collect.h"
#include "screens/bound_window.h"
#include "screens/window_messages.h"

namespace ironlane {

/// The home screen: three pages under the counters and the tab bar, and the queue of windows that wait to pop up on it.
class MainWindow final : public BoundWindow<WinResConfig::MainWindow, MainMainWindowCollect> {
public:
    using PopupWindowInfo = ironlane::PopupWindowInfo;

    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void OnClose() override;
    void OnBecomeTop() override;
    void OnSystemBackKey() override;
    void HandleMessage(int msgId, const std::any& para) override;

private:
    void tearDown() override;
    void createPages();
    MainPage* pageNamed(std::string_view page) const;
    bool isOnBattlePage() const;
    void OnPageChage();
    void onSetting();
    /// The layout links each tab to its page, which leaves nothing to do here.
    void onClickBottomBtn() {}

    void refresh();
    void RefreshRedPoints();
    void CheckGuide();
    void showFunctionTip();

    void AddPopupInfo(const PopupWindowInfo& newInfo);
    void DelayCheckPopup();
    void CheckPopup();

    Ref<MainPage> battlePage;
    Ref<MainPage> carsPage;
    Ref<MainPage> shopPage;
    Ref<MainPage> shownPage;                     ///< The one to tell when another is selected.
    std::vector<PopupWindowInfo> needPopupWins;  ///< By ascending priority.
};

}  // namespace ironlane
