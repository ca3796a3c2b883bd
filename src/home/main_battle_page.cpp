/*
 * Runs the home page: the theme's level bar, the rank button, the timed box and challenge, and the
 * buttons that open other windows and scenes. Refresh rebuilds the bar and the rank whenever the
 * page is initialised or shown. A one-second timer keeps the box and challenge buttons current
 * while the page is shown, and rank events redraw the rank from OnInit until OnClose. A debug
 * panel can jump to a chosen level.
 */
#include "home/main_battle_page.h"
#include "framework/lookup.h"
#include "framework/names/windows.h"

#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/red_point_data_filter.h"
#include "data/table_extension.h"
#include "framework/event_dispatcher.h"
#include "framework/logic_scene_manager.h"
#include "framework/names/texts.h"
#include "framework/object_timers.h"
#include "framework/ui/ui_manager.h"
#include "screens/bindings/main_level_bar_collect.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

using UIManagerExtension::FormatTime;
using UIManagerExtension::GetItemUrl;

constexpr float levelCellWidth = 20;
constexpr float levelBarMargin = 4;
constexpr int mostStars = 5;
constexpr int secondsPerHour = 3600;
// OnInit and OnClose both loop over this list, so an event added here is listened to and released
// alike.
constexpr std::array rankEvents{EventID::StarChange, EventID::GetDuanWeiReward};

void openDialog(std::string_view window) {
    UIManager::Singleton().Open(window, UILayer::HUD1, true);
}

/// Zero or less while the challenge is open.
int secondsUntilChallenge() {
    int seconds = 0, period = 0;
    Archive::UpdateOneLifePassActiveState(seconds, period);
    return seconds;
}

StringList asTexts(const IntList& ids) {
    StringList texts;
    for (const int id : ids) texts.push_back(std::to_string(id));
    return texts;
}

}  // namespace

void MainBattlePage::OnInit() {
    for (const int event : rankEvents)
        EventDispatcher::Singleton().AddListener(event, {this, &MainBattlePage::updateStar});
    uis.signBtn->onClick.set({this, &MainBattlePage::onSign});
    uis.duanweiBtn->onClick.set({this, &MainBattlePage::OpenDW});
    uis.watchAdRewardBtn->onClick.set({this, &MainBattlePage::onWatchAdReward});
    uis.dafuwenBtn->onClick.set({this, &MainBattlePage::onDaFuWeng});
    uis.bossBtn->onClick.set({this, &MainBattlePage::onBoss});
    uis.oneLifePassBtn->onClick.set({this, &MainBattlePage::onOneLifePass});
    uis.baoxiangBtn->onClick.set({this, &MainBattlePage::onBaoXiang});
    uis.shengdanBtn->onClick.set({this, &MainBattlePage::onShengDan});
    initDebugPanel();
    Refresh();
}

// Cancelling before starting keeps a single timer even if the page is shown twice with no hide
// between. The timer is bound to the root, which is also the key by which OnHide stops it.
void MainBattlePage::OnShow() {
    Refresh();
    ObjectTimers::cancel(uis.root);
    const auto updateClocks = [page = Ref(this)] {
        page->updateBaoXiangState();
        page->updateOneLifePassState();
        return true;
    };
    ObjectTimers::loopCall(uis.root, 1, updateClocks, true);
    if (uis.baoxiangBtn->visible()) GameEvents::adOffered(AdSceneId::BaoXiang);
    uis.giveCarBtn->setVisible(false);
}

// Stops the clocks but leaves the rank listeners in place, so the rank still follows its events
// while the page is hidden.
void MainBattlePage::OnHide() {
    ObjectTimers::cancel(uis.root);
}

void MainBattlePage::OnClose() {
    for (const int event : rankEvents) {
        EventDispatcher::Singleton().RemoveListener(event, {this, &MainBattlePage::updateStar});
    }
}

void MainBattlePage::Refresh() {
    const ThemeItem& theme = *Archive::GetCurThemeItem();
    uis.levelBar.curSceneIconLoader->setUrl(GetItemUrl(theme.icon()));
    uis.levelBar.nextSceneIconLoader->setUrl(GetItemUrl(Archive::GetNextThemeItem()->icon()));

    ui::List& bar = *uis.levelBar.barList;
    // Refresh runs many times on the same list, so the old cells must go first or the bar would
    // grow with each showing.
    bar.clearCells();
    // Ten levels make a bar 10 * 20 + 4 = 204 wide.
    bar.setWidth(static_cast<float>(theme.levels().size()) * levelCellWidth + levelBarMargin);
    const int current = Archive::GetLevelIndex();
    for (int i = 0; i < std::ssize(theme.levels()); ++i) {
        const MainLevelBarCollect cell(bar.addCell());
        // With current at 3, cells 0 to 2 are "old", 3 is "current" and the rest are "will".
        cell.levelStateCtr->setPage(i == current ? "current" : i < current ? "old" : "will");
        const bool isNormal = configs().LevelSet.GetItem(theme.levels()[i])->type() == LevelType::Normal;
        cell.rewardLevelCtr->setPage(isNormal ? "no" : "yes");
    }
    updateStar();
}

// The tier is an index from 0 but is shown from 1, while bigRank counts from 1 and is lowered to
// index the names. Tier 4 with a bigRank of 2 shows "5", the picture "ranking_icon2" and the name
// at index 1.
void MainBattlePage::updateStar() {
    ui::Button& button = *uis.duanweiBtn;
    const auto& tiers = configs().rankSet.getList();
    const int tier = Archive::GetDuanWeiLevel();
    const int bigRank = tiers[tier].bigRank();
    // The star count becomes a page name, so it is kept within 0 to 5: 7 stars show as "5".
    Lookup::controller(button, "starCount").setPage(std::to_string(std::clamp(Archive::GetStar(), 0, mostStars)));
    Lookup::child(button, "duanweiLevelTxt").setText(std::to_string(tier + 1));
    Lookup::child(button, "duanweiIconLoader").setIcon(GetItemUrl("ranking_icon" + std::to_string(bigRank)));
    button.setText(TableExtension::GetLanguageText(Tuning::BigRankNames()[bigRank - 1]));
    Lookup::controller(button, "haveReward").setFlag(RedPointDataFilter::NeepTipDuanWeiReward());

    // Previews the first reward of the next tier. The last tier has none after it: with 20 tiers,
    // tier 19 gives an empty list, a null item and a hidden cell.
    const auto nextRewards =
        UIManagerExtension::rewardRows(tier + 1 < std::ssize(tiers) ? tiers[tier + 1].rewardIds() : IntList());
    const itemItem* nextItem = nextRewards.empty() ? nullptr : configs().itemSet.GetItem(nextRewards.front()->itemId());
    ui::Panel& cell = Lookup::child<ui::Panel>(button, "rewardItem");
    cell.setVisible(nextItem != nullptr);
    if (nextItem) UIManagerExtension::setItemIcons(cell, *nextItem);
}

void MainBattlePage::updateOneLifePassState() {
    ui::Button& button = *uis.oneLifePassBtn;
    // Asked ahead of the visibility test, so the archive call behind it runs on each tick even
    // while the button is hidden.
    const int wait = secondsUntilChallenge();
    button.setVisible(Archive::IsOneLifePassCanShow());
    if (!button.visible()) return;

    const bool isOpen = wait <= 0;
    // Comes before the red dot is set below, so tickets added by this call already count towards
    // it.
    if (isOpen) Archive::UpdateOneLifePassAutoAddTiaoZhanCount();
    Lookup::child(button, "time").setText(isOpen ? "" : FormatTime(wait));
    Lookup::child(button, "icon").setGreyed(!isOpen);
    Lookup::child(button, "RedPot")
        .setVisible(isOpen && Archive::GetOneLifePassTiaoZhanCount() >= Tuning::ChallengeTickets());
}

void MainBattlePage::OpenDW() {
    openDialog(WinResConfig::DuanWeiWindow.name);
}
void MainBattlePage::onSign() {
    openDialog(WinResConfig::SignWindow.name);
}
void MainBattlePage::onWatchAdReward() {
    openDialog(WinResConfig::WatchAdRewardWindow.name);
}
void MainBattlePage::onShengDan() {
    openDialog(WinResConfig::ShengDanWindow.name);
}

// The opening time is asked anew at the tap. While the challenge is closed, the tip window opens
// in place of the entry.
void MainBattlePage::onOneLifePass() {
    GameEvents::buttonClicked("challenge");
    openDialog(secondsUntilChallenge() <= 0 ? WinResConfig::OneLifePassInfoWindow.name
                                            : WinResConfig::OneLifePassTipWindow.name);
}

void MainBattlePage::onBoss() {
    openDialog(WinResConfig::BossSelectBossWindow.name);
    GameEvents::buttonClicked("boss");
}

void MainBattlePage::onDaFuWeng() {
    LogicSceneManager::Singleton().EnterScene("DaFuWengScene");
    GameEvents::buttonClicked("dafuwong");
}

void MainBattlePage::updateBaoXiangState() {
    ui::Button& button = *uis.baoxiangBtn;
    button.setVisible(Archive::TotalPassLevelCount() >= Tuning::HomeBoxLevel());
    if (!button.visible()) return;

    // A wait above zero shows the time left and how many hours an ad would take off. At zero or
    // below the box is ready, and "free" is shown in place of "canGet" as long as the first use is
    // still to come.
    if (const int wait = Archive::GetBaoXiangLastTime(); wait > 0) {
        button.setText(TableExtension::GetLanguageTextFormat(Text::ShortenWait, Tuning::HomeBoxAdHours()));
        Lookup::child(button, "timeTxt").setText(FormatTime(wait));
        Lookup::controller(button, "state").setPage("coolDown");
    } else {
        button.setText(TableExtension::GetLanguageText(Text::OpenBox));
        Lookup::controller(button, "state").setPage(Archive::FirstUseBaoXiang() ? "free" : "canGet");
    }
}

// A ready box opens free the first time and for an ad later; a box still waiting has its wait
// shortened by the ad. Which of the two the ad brings is fixed at the tap, not when the ad ends.
void MainBattlePage::onBaoXiang() {
    const bool isReady = Archive::IsBaoXiangTimeEnd();
    if (isReady && Archive::FirstUseBaoXiang()) {
        Archive::UseBaoXiang();
        return onBaoXiangReward();
    }
    const auto onWatched = isReady ? &MainBattlePage::onBaoXiangReward : &MainBattlePage::shortenBaoXiangWait;
    AdSdkManager::ShowRewarded(AdSceneId::BaoXiang, {this, onWatched});
}

void MainBattlePage::onBaoXiangReward() {
    const auto rows = UIManagerExtension::pickRewardRows(Tuning::HomeBoxRewards(), Tuning::HomeBoxDraws());
    UIManagerExtension::ShowRewardsUseBaoXiang(rows, "home_box");
    // Starts the next wait. The button is not redrawn here; the next tick of the clock does that.
    Archive::ResetBaoXiangEndTime();
}

void MainBattlePage::shortenBaoXiangWait() {
    // The setting is in hours and the archive takes seconds: 2 hours take off 7200. The button is
    // then redrawn at once, without waiting for the tick.
    Archive::SubBaoXiangEndTime(Tuning::HomeBoxAdHours() * secondsPerHour);
    updateBaoXiangState();
}

void MainBattlePage::initDebugPanel() {
    themeComboBox = uis.root->child<ui::ComboBox>("themeComboBox");
    levelComboBox = uis.root->child<ui::ComboBox>("levelComboBox");
    uis.toLevelBtn->onClick.set({this, &MainBattlePage::jumpToLevel});
    themeComboBox->setItems(asTexts(TableExtension::GeThemeIds()));
    themeComboBox->onChanged.set({this, &MainBattlePage::OnThemeCBRefresh});
    // Called by hand so that the level box is filled for the theme selected at the start, before
    // any change of selection.
    OnThemeCBRefresh();
}

void MainBattlePage::OnThemeCBRefresh() {
    // The theme box was filled from this same list, so its selected index fits here. The level box
    // depends on it and must be refilled whenever the theme changes.
    const int themeId = TableExtension::GeThemeIds()[themeComboBox->selectedIndex()];
    levelComboBox->setItems(asTexts(configs().ThemeSet.GetItem(themeId)->levels()));
}

void MainBattlePage::jumpToLevel() {
    // Closing all windows takes the combo boxes with it.
    const int themeIndex = themeComboBox->selectedIndex(), levelIndex = levelComboBox->selectedIndex();
    LogicSceneManager::Singleton().SendMessage(SceneMessage::GameEnd);
    UIManager::Singleton().CloseAllWindow(true);
    // Indices are stored, not ids, and both before LoadLevel goes out, so that the load finds the
    // chosen level.
    Archive::Set(Archive::themeIndexKey, themeIndex);
    Archive::Set(Archive::levelIndexInThemeKey, levelIndex);
    LogicSceneManager::Singleton().SendMessage(SceneMessage::LoadLevel);
}

}  // namespace ironlane
