/*
 * Finishes the start-up and then drives the running game. onStart loads the tables, prepares the
 * save and enters the home scene; afterwards late updates feed input and windows, and focus
 * changes store or measure the time away. The flag isInitCmp holds back the offline reward and the
 * closing of windows until the tables and the save are ready.
 */
#include "app/launch.h"
#include "framework/names/windows.h"

#include "app/design_data.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/input_manager.h"
#include "framework/logic_scene_manager.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/sdk/design_events.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_events.h"
#include "services/analytics/zanthe_manager.h"

namespace ironlane {
namespace {

constexpr int tweenCapacity = 2000;
constexpr float dayCheckInterval = 10;
constexpr int leastOfflineMinutes = 5;
constexpr int offlinePopupPriority = 0;

void reportLogin() {
    AnalyticsManager::LogEvent("appinfor", {{"appname", device().productName}, {"packname", device().packageId}});
    global<DesignEvents>().send("appinfor:appname:" + device().productName);
    global<DesignEvents>().send("appinfor:packname:" + device().packageId);
    GameEvents::log("UEvent_Login");
}

}  // namespace

Launch* Launch::instance() {
    return global<Ref<Launch>>();
}

void Launch::onCreate() {
    // Focus lost during the splash reached nobody: starting from true would start the ads without focus.
    focus = Engine::hasFocus();
}

void Launch::onStart() {
    Tweens::reserve(tweenCapacity);
    AnalyticsManager::Singleton()->Init();
    // From here on instance() finds this object while isInitCmp is still false, so a caller that
    // needs the tables or the save must check the flag as well.
    global<Ref<Launch>>() = this;
    ResHelper::Init();
    object().keepAcrossScenes();
    // Takes the bytes that the Game constructor chose. loadInto empties that buffer, so a second
    // call in the same game would have nothing to load.
    DesignData::loadInto(ConfigsManager::Instance());
    ZantheManager::Singleton().Init();
    if (ResHelper::SoundFlag()) UIManager::Singleton().SetGlobalButtonAudio(ResHelper::GetSoundClip(Sound::Click));
    prepareSave();
    // Game::isRunning turns true here, which releases the save notices that wait in tellAtHome.
    isInitCmp = true;
    CheckIDFA();
    LogicSceneManager::Singleton().EnterScene("MainScene");
    reportLogin();
}

void Launch::prepareSave() {
    Archive::LogFirstEntryTime();
    Archive::PayOwedItems();
    const auto checkDay = [] {
        Archive::CheckCrossDay();
        return true;
    };
    // Repeats every 10 seconds, so that a day that turns during play is noticed without a restart.
    ObjectTimers::loopCall(&object(), dayCheckInterval, checkDay, true);
    int openLastTime = 0, index = 0;
    // Called for the state that it updates; the two values are not read afterwards.
    Archive::UpdateOneLifePassActiveState(openLastTime, index);
}

void Launch::onLateUpdate() {
    InputManager::Singleton().HandleInput(Time::delta());
    UIManager::Singleton().Update();
}

void Launch::onApplicationFocus(bool hasFocus) {
    // Must come before CheckIDFA, which returns at once while focus is false. Losing focus stores
    // the time from which CheckOffline measures after the return.
    focus = hasFocus;
    applicationFocus(hasFocus);
    if (!hasFocus) return Archive::SetOfflineTime();
    CheckIDFA();
    CheckOffline();
}

void Launch::CheckIDFA() {
    if (!focus || isCheckIdfa) return;
    AdSdkBase* ads = AdSdkManager::Instance();
    // Without an adapter yet, the next focus gain tries again: marking it done now would keep ads off for the run.
    if (!ads) return;
    isCheckIdfa = true;
    ads->Init();
}

// After 4 minutes away nothing is queued; after 5 the reward is, provided that the passed levels
// have reached Tuning::OfflineLevel().
void Launch::CheckOffline() const {
    if (!isInitCmp) return;
    const int minutes = Archive::GetOfflineMinutes();
    if (minutes < leastOfflineMinutes || Archive::TotalPassLevelCount() < Tuning::OfflineLevel()) return;
    UIManagerExtension::RegisterPopup(WinResConfig::OfflineRewardWindow.name, offlinePopupPriority,
                                      OpeningMessage::Offline, minutes);
}

void Launch::onApplicationQuit() {
    // Listeners hear of the quit before the windows close, and also when the start-up never
    // finished.
    applicationExit();
    // Closing every window pays what a victory window still owes, which quitting would lose.
    if (isInitCmp) UIManager::Singleton().CloseAllWindow(true);
}

void Launch::QuitGame() {
    Engine::requestQuit();
}

}  // namespace ironlane
