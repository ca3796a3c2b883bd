/*
 * Gathers small helpers that screens call to open shared windows, fill item cells and format
 * times. The window helpers pass their data as a message to the window manager, so callers need
 * not know the window classes. The cell helpers build on each other: an id is looked up in a
 * table, then the icons and the count are filled in from the row found.
 */
#include "screens/ui_manager_extension.h"
#include "framework/lookup.h"
#include "framework/names/windows.h"

#include "data/table_extension.h"
#include "screens/tips_window.h"

namespace ironlane::UIManagerExtension {

void ShowTip(int textId) {
    ShowTip(TableExtension::GetLanguageText(textId));
}

void ShowTip(std::string text) {
    UIManager::Singleton().OpenWithMsg<TipsWindow>(UILayer::Notice, TipsWindow::ShowText, std::move(text));
}

void OpenUrl(std::string url) {
    UIManager::Singleton().OpenWithMsg(WinResConfig::OpenUrlWindow.name, UILayer::HUD1, OpeningMessage::Url,
                                       std::move(url));
}

void OpenRate(Action onClose) {
    UIManager::Singleton().OpenWithMsg(WinResConfig::RateWindow.name, UILayer::HUD3, OpeningMessage::Rate,
                                       std::move(onClose));
}

void RegisterPopup(std::string_view winName, int priority, int msgId, std::any para) {
    // The struct takes the message id before the priority, the reverse of this function's
    // parameters. Both are ints, so a swap would compile unnoticed.
    UIManager::Singleton().SendMessage(WinResConfig::MainWindow.name, MainWindowMessage::AddPopup,
                                       PopupWindowInfo{std::string(winName), std::move(para), msgId, priority});
}

std::string GetItemUrl(std::string_view res) {
    return UIManager::Singleton().GetItemUrl("Main", res);
}

void setItemIcons(ui::Panel& item, const itemItem& itemCfg) {
    setItemIcons(Lookup::child(item, "iconLoader"), Lookup::child(item, "bgLoader"), itemCfg);
}

void setItemIcons(ui::Widget& iconLoader, ui::Widget& bgLoader, const itemItem& itemCfg) {
    // The table holds bare resource names, which must become URLs of the package "Main" first.
    iconLoader.setIcon(GetItemUrl(itemCfg.icon()));
    bgLoader.setIcon(GetItemUrl(itemCfg.bgIcon()));
}

void SetItemInfo(ui::Panel& item, const itemItem& itemCfg, int count) {
    setItemIcons(item, itemCfg);
    item.setText(std::to_string(count));
}

void SetItemInfo(ui::Panel& item, int itemId, int count) {
    if (const itemItem* itemCfg = configs().itemSet.GetItem(itemId)) SetItemInfo(item, *itemCfg, count);
}

void SetItemInfoByRewardId(ui::Panel& item, int rewardId) {
    if (const RewardItemItem* row = configs().RewardItemSet.GetItem(rewardId)) {
        // Takes the first entry of the count list, so the row needs at least one.
        SetItemInfo(item, row->itemId(), row->count().front());
    }
}

std::string FormatTime(int lastTime) {
    // A countdown that has run past its end shows "00:00:00" instead of negative parts.
    const int seconds = std::max(lastTime, 0);
    // 7325 seconds give 2 hours, 125 / 60 = 2 minutes and 5 seconds: "02:02:05". Hours don't wrap
    // into days, so 360000 seconds give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace ironlane::UIManagerExtension
