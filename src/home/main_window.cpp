/*
 * Switches the home screen between its three pages and lets queued windows pop up over it one at a
 * time. The layout's page controller holds the selection: tabs, messages and the back key change
 * it, and OnPageChage then brings shownPage and the scene into line. Listeners for coins, diamonds
 * and the top window live from OnInit to OnClose, those for red points only while the window is
 * shown. Popups wait in needPopupWins until CheckPopup finds the battle page selected and this
 * window on top.
 */
#include "home/main_window.h"
#include "framework/lookup.h"
#include "framework/names/windows.h"

#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/red_point_data_filter.h"
#include "framework/event_dispatcher.h"
#include "framework/logic_scene_manager.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "home/garage/cars_page.h"
#include "home/main_battle_page.h"
#include "home/shop/shop_page.h"
#include "platform/ui/screen.h"
#include "screens/guide_manger.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

namespace Page {
constexpr std::string_view Battle = "battle";
constexpr std::string_view Car = "car";
constexpr std::string_view Shop = "shop";
}  // namespace Page

/// Values of a level's `functionTips`.
namespace FunctionTip {
constexpr int None = 0;
constexpr int Challenge = 1;
constexpr int NewBoss = 2;
}  // namespace FunctionTip

constexpr const char* homeScene = "MainScene";
constexpr std::array redPointEvents{EventID::RedDotDataChange, EventID::HaveItemCountChange};

// An unknown name gives the home scene, just as pageNamed gives the battle page for it, so the two
// must keep the same fallback.
const char* sceneOf(std::string_view page) {
    if (page == Page::Car) return "CarsScene";
    return page == Page::Shop ? "ShopScene" : homeScene;
}

}  // namespace

void MainWindow::OnInit() {
    BoundWindow::OnInit();
    createPages();
    // The first selection is made before onChanged gets its listener: OnPageChage would call
    // OnHide through shownPage, which isn't set yet.
    uis.pageCtr->setPage(Page::Battle);
    shownPage = battlePage;

    uis.setBtn->onClick.set({this, &MainWindow::onSetting});
    for (ui::Button* tab : {uis.carBtn, uis.battleBtn, uis.shopBtn}) {
        tab->onClick.add({this, &MainWindow::onClickBottomBtn});
    }
    uis.pageCtr->onChanged.add({this, &MainWindow::OnPageChage});
    // Nothing of the scene shows through the dock of tabs.
    if (contentPane()) ui::screen().hideSceneUnder(Lookup::child<ui::Panel>(*contentPane(), "dock"));
    for (MainPage* page : {battlePage, carsPage, shopPage}) page->OnInit();

    EventDispatcher& events = EventDispatcher::Singleton();
    events.AddListener(EventID::CoinChange, {this, &MainWindow::refresh});
    events.AddListener(EventID::DiamondChange, {this, &MainWindow::refresh});
    events.AddListener(EventID::TopWindowUpdate, {this, &MainWindow::DelayCheckPopup});
}

void MainWindow::createPages() {
    battlePage = &make<MainBattlePage>(uis.BattlePage);
    carsPage = &make<CarsPage>(uis.CarsPage);
    shopPage = &make<ShopPage>(uis.ShopPage.page);
}

void MainWindow::OnShown() {
    Log::info("mainwin show");
    ResHelper::PlayBGM(Sound::HomeMusic);
    refresh();
    // The selection outlasts hiding, so this may be the garage or the shop, not just the battle
    // page.
    shownPage->OnShow();

    for (const int event : redPointEvents) {
        EventDispatcher::Singleton().AddListener(event, {this, &MainWindow::RefreshRedPoints});
    }
    // Timers left on the root are dropped first. The first popup check then comes two frames from
    // now, because DelayCheckPopup itself waits for another frame.
    ObjectTimers::cancel(uis.root);
    ObjectTimers::waitForNextFrameCall(uis.root, {this, &MainWindow::DelayCheckPopup});
    CheckGuide();
    // The board's window is the largest that a button here opens; painted ahead, its first frame costs no more.
    UIManager::Singleton().Prepare({WinResConfig::DaFuWengMainWindow.name});
}

void MainWindow::OnHide() {
    // Popup checks hang on the root's timers, so a pending one can't open a window over a hidden
    // home screen. The queue itself is kept for the next OnShown.
    ObjectTimers::cancel(uis.root);
    for (const int event : redPointEvents) {
        EventDispatcher::Singleton().RemoveListener(event, {this, &MainWindow::RefreshRedPoints});
    }
}

void MainWindow::OnClose() {
    EventDispatcher& events = EventDispatcher::Singleton();
    events.RemoveListener(EventID::TopWindowUpdate, {this, &MainWindow::DelayCheckPopup});
    events.RemoveListener(EventID::CoinChange, {this, &MainWindow::refresh});
    events.RemoveListener(EventID::DiamondChange, {this, &MainWindow::refresh});
    battlePage->OnClose();
    carsPage->OnClose();
}

void MainWindow::tearDown() {
    // When the game ends, the pages may have gone first.
    for (const auto& page : {battlePage, carsPage, shopPage}) {
        if (page) page->destroyNow();
    }
    BoundWindow::tearDown();
}

void MainWindow::OnBecomeTop() {
    refresh();
    CheckGuide();
}

void MainWindow::OnSystemBackKey() {
    // Back leads to the battle page instead of closing the window.
    uis.pageCtr->setPage(Page::Battle);
}

void MainWindow::HandleMessage(int msgId, const std::any& para) {
    switch (msgId) {
    case MainWindowMessage::ShowShop: return uis.pageCtr->setPage(Page::Shop);
    case MainWindowMessage::ShowGarage: return uis.pageCtr->setPage(Page::Car);
    case MainWindowMessage::ShowBattle: return uis.pageCtr->setPage(Page::Battle);
    case MainWindowMessage::AddPopup:
        if (const auto* info = unbox<PopupWindowInfo>(para)) AddPopupInfo(*info);
    }
}

MainPage* MainWindow::pageNamed(std::string_view page) const {
    if (page == Page::Car) return carsPage;
    return page == Page::Shop ? shopPage : battlePage;
}

bool MainWindow::isOnBattlePage() const {
    return uis.pageCtr->page() == Page::Battle;
}

// Runs on a change of the controller's page. The old page must hear OnHide before shownPage is
// replaced, and the scene is entered before the new page's OnShow.
void MainWindow::OnPageChage() {
    const std::string page = uis.pageCtr->page();
    shownPage->OnHide();
    shownPage = pageNamed(page);
    LogicSceneManager::Singleton().EnterScene(sceneOf(page));
    shownPage->OnShow();
    if (page != Page::Battle) GameEvents::buttonClicked(page);
    EventDispatcher::Singleton().DispatchEvent(EventID::MainWindowPageChange, page);
}

void MainWindow::onSetting() {
    UIManager::Singleton().Open(WinResConfig::SettingWindow.name, UILayer::HUD1, true);
}

// Besides the counters, this sets which buttons are unlocked. It runs when the window is shown or
// becomes the top one, and on coin and diamond changes, even while hidden.
void MainWindow::refresh() {
    uis.coinBtn->setText(std::to_string(Archive::GetCoin()));
    uis.diamondBtn->setText(std::to_string(Archive::GetDiamond()));
    RefreshRedPoints();
    uis.BattlePage.dafuwenBtn->setVisible(Archive::IsDaFuWengOpen());
    uis.BattlePage.bossBtn->setVisible(Archive::IsBossOpen());
}

void MainWindow::RefreshRedPoints() {
    const MainMainBattlePageCollect& home = uis.BattlePage;
    const int passed = Archive::TotalPassLevelCount();
    // Reaching the level count exactly is enough: a threshold of 5 shows the button after the
    // fifth passed level.
    home.duanweiBtn->setVisible(passed >= Tuning::RankButtonLevel());
    home.signBtn->setVisible(passed >= Tuning::SignLevel());
    home.watchAdRewardBtn->setVisible(passed >= Tuning::WatchAdLevel());

    Lookup::child(*uis.carBtn, "redPot").setVisible(RedPointDataFilter::HaveAllCarRedPoint());
    Lookup::child(*home.watchAdRewardBtn, "RedPot").setVisible(RedPointDataFilter::HaveWatchAdReward());
    Lookup::child(*home.signBtn, "RedPot").setVisible(Archive::CanSign());
    Lookup::child(*home.shengdanBtn, "RedPot").setVisible(RedPointDataFilter::HaveShengDanReward());
}

// Opens at most one guide per call, in the order of the checks. The unlock test comes first, so
// OpenGuide isn't asked about a locked feature, and the level's tip gets its turn only when no
// guide has opened.
void MainWindow::CheckGuide() {
    if (!isOnBattlePage()) return;
    GuideManger& guide = GuideManger::Singleton();
    if (Archive::IsOneLifePassCanShow() && guide.OpenGuide(uis.BattlePage.oneLifePassBtn, "onelifepass")) return;
    if (Archive::IsBossOpen() && guide.OpenGuide(uis.BattlePage.bossBtn, "bossopen")) return;
    if (Archive::IsDaFuWengOpen() && guide.OpenGuide(uis.BattlePage.dafuwenBtn, "dafuwengopen")) return;
    showFunctionTip();
}

void MainWindow::showFunctionTip() {
    const LogicSceneBase* scene = LogicSceneManager::Singleton().GetCurScene();
    // The selected page alone isn't enough: the current scene must be the home scene too, and
    // there may be none yet.
    if (!scene || scene->sceneName != homeScene) return;
    const LevelItem* level = Archive::GetCurLevelItem();
    if (!level || level->functionTips() == FunctionTip::None || Archive::ShowFunctionTip(level->id())) return;

    if (level->functionTips() == FunctionTip::NewBoss) {
        UIManager::Singleton().Open(WinResConfig::NewBossUnlockWindow.name, UILayer::HUD3, true);
    } else if (level->functionTips() == FunctionTip::Challenge) {
        UIManager::Singleton().Open(WinResConfig::OneLifePassFunctionTipWindow.name, UILayer::HUD3, true);
    }
    // Marked by level id, so the tip appears once per level however often the window is shown. A
    // value that matches neither window is marked as well.
    Archive::SetShowFunctionTip(level->id());
}

void MainWindow::AddPopupInfo(const PopupWindowInfo& newInfo) {
    // A window that is already open is not queued again, and the new message is dropped with it.
    if (UIManager::Singleton().IsOpen(newInfo.winName)) return;
    const auto queued = std::ranges::find_if(needPopupWins, [&](const PopupWindowInfo& info) {
        return info.winName == newInfo.winName && info.msgId == newInfo.msgId;
    });
    if (queued != needPopupWins.end()) {
        // The same window with the same message keeps its place and its old priority; only the
        // payload is renewed.
        queued->para = newInfo.para;
    } else {
        // upper_bound places the newcomer behind its equals, so equal priorities open in order of
        // arrival. With 1, 2, 2, 5 queued, another 2 goes in at index 3, just before the 5.
        const auto place = std::ranges::upper_bound(needPopupWins, newInfo.priority, {}, &PopupWindowInfo::priority);
        needPopupWins.insert(place, newInfo);
    }
    DelayCheckPopup();
}

void MainWindow::DelayCheckPopup() {
    ObjectTimers::waitForNextFrameCall(uis.root, {this, &MainWindow::CheckPopup});
}

// Opens one window per call. Until the conditions hold the queue stays as it is, and a later
// TopWindowUpdate, such as after a popup closes, brings the next check.
void MainWindow::CheckPopup() {
    UIManager& manager = UIManager::Singleton();
    if (!isOnBattlePage() || manager.GetTopWindow() != className || needPopupWins.empty()) return;
    const PopupWindowInfo head = std::move(needPopupWins.front());
    // Taken off the queue before it opens, so a check caused by the opening can't find the same
    // entry again.
    needPopupWins.erase(needPopupWins.begin());
    // A msgId of 0 means that the window needs no message, and para is then ignored.
    if (head.msgId != 0) {
        manager.OpenWithMsg(head.winName, UILayer::HUD1, head.msgId, head.para);
    } else {
        manager.Open(head.winName, UILayer::HUD1, true);
    }
}

}  // namespace ironlane
