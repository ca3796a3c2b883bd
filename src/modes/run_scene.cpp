/*
 * Takes a run from the loading of its level to the window that ends it. `pause` joins the steps:
 * it starts true, a touch on the waiting or battle window clears it through `PlayGame`, and the
 * host's death or the end of the game sets it again. In between, drags shift the player's target
 * sideways. Derived scenes supply the windows in `mode` and load their level through
 * `replaceLevel`; the input and event handlers work only between `RegistEvent` and
 * `UnRegistEvent`.
 */
#include "modes/run_scene.h"
#include "framework/names/windows.h"

#include "battle/battle_messages.h"
#include "battle/camera/follow_camera.h"
#include "battle/cars/car_player.h"
#include "data/config/configs_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/input_manager.h"
#include "framework/logic_scene_manager.h"
#include "framework/lookup.h"
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/scene/tween.h"

namespace ironlane {
namespace {

// A drag over a quarter of the screen shifts the target by 4.75 metres, whatever the resolution.
constexpr float metresPerScreenWidth = 19;
constexpr float failWindowDelay = 1.5f;  ///< Seconds of game time.

std::string hudPage(GameLevelType type) {
    return type == GameLevelType::Boss ? "Boss" : type == GameLevelType::OneLifePass ? "OneLifePass" : "Normal";
}

void openResult(std::string_view window) {
    // A pause asked for in this very frame would stop the result's clock from behind it.
    UIManager::Singleton().Close(WinResConfig::PauseWindow.name);
    UIManager::Singleton().Open(window, UILayer::HUD1, true);
}

}  // namespace

void RunScene::HandleMessage(std::string_view msg, const std::any&) {
    if (msg == SceneMessage::LoadLevel) LoadLevel(mode.levelType, false);
    if (msg == SceneMessage::ReStart) ReStart();
    if (msg == SceneMessage::GameEnd) GameEnd();
}

void RunScene::ReStart() {
    // `PlayGame` returns early while this is false, so the reloaded level could not be started by
    // a touch.
    pause = true;
    LoadLevel(mode.levelType, false);
}

LevelRuntime* RunScene::replaceLevel(const LevelItem& row) {
    ResHelper::StopAllSound();
    // A clock that was slowed or stopped in the old run must not carry over into the new one.
    Time::setScale(1);
    // The old level has to go at once: further down the singleton is read again and must be the
    // new root's.
    if (const LevelRuntime* old = LevelRuntime::Singleton()) old->object().destroyNow();
    // Keeps the address, not a copy, and `PlayGame` sends it on later, so the row must outlive the
    // level.
    levelCfg = &row;
    UIManager::Singleton().Open(mode.waitingWindow, UILayer::MainUI, true);
    Lookup::instance("LevelRoot").setName(fmt::format("level_{}", row.id()));
    LevelRuntime* level = LevelRuntime::Singleton();
    // Without its template (logged) the level root is a bare stand-in with no run-time: nothing to load, not a crash.
    if (!level) return nullptr;
    level->Load(row, mode.levelType);
    UIManager::Singleton().Prepare(
        {WinResConfig::BattleWindow.name, WinResConfig::PauseWindow.name, mode.failWindow, mode.endWindow});
    return level;
}

void RunScene::returnHome() {
    LogicSceneManager::Singleton().EnterScene("MainScene");
    LogicSceneManager::Singleton().SendMessage(SceneMessage::LoadLevel);
}

// Needs a loaded level: the run-time is used without a check, so a null from `replaceLevel` must
// not lead here.
void RunScene::enterSideMode() {
    RegistEvent();
    LevelRuntime::Singleton()->CreateHost();
    FollowCamera::Singleton()->ShowCamera();
}

void RunScene::leaveSideMode() {
    UIManager::Singleton().Close(mode.waitingWindow);
    UIManager::Singleton().Open(WinResConfig::MainWindow.name, UILayer::MainUI, true);
    UnRegistEvent();
    FollowCamera::Singleton()->HideCamera();
}

void RunScene::RegistEvent() {
    auto& input = InputManager::Singleton();
    input.RegisterMouseDownHandle({this, &RunScene::OnScreenTouchBegin});
    input.RegisterSceneDragHandle({this, &RunScene::OnScreenDrag});
    // `OnScreenTouchEnd` is what sets `idlingDrive`, so in a mode without this handler the car
    // drives on after the finger lifts.
    if (mode.coastsOnLift) input.RegisterMouseUpHandle({this, &RunScene::OnScreenTouchEnd});
    // This handler and the next are virtual, so an override in a derived scene is what runs.
    EventDispatcher::Singleton().AddListener(EventID::HostDead, {this, &RunScene::OnHostDead});
    EventDispatcher::Singleton().AddListener(EventID::GameEnd, {this, &RunScene::GameEnd});
}

// Has to name the same pairs of object and method as `RegistEvent`. One forgotten here would go on
// calling the scene after it was left.
void RunScene::UnRegistEvent() {
    auto& input = InputManager::Singleton();
    input.UnRegisterMouseDownHandle({this, &RunScene::OnScreenTouchBegin});
    input.UnRegisterSceneDragHandle({this, &RunScene::OnScreenDrag});
    input.UnRegisterMouseUpHandle({this, &RunScene::OnScreenTouchEnd});
    EventDispatcher::Singleton().RemoveListener(EventID::HostDead, {this, &RunScene::OnHostDead});
    EventDispatcher::Singleton().RemoveListener(EventID::GameEnd, {this, &RunScene::GameEnd});
}

void RunScene::OnScreenTouchBegin(int id, Vector2 pos) {
    const std::string top = UIManager::Singleton().GetTopWindow();
    CarPlayer* car = LevelRuntime::player();
    if (id != 0 || !car || InputManager::Singleton().IsTouchUI()) return;
    // With another window on top, such as the pause or a result, a touch neither starts the run
    // nor steers.
    if (top != BattleMessage::Window && top != mode.waitingWindow) return;
    // Does nothing in mid-run, so a finger that comes down again only takes up the steering.
    PlayGame();
    car->idlingDrive = false;
    car->drive = true;
    // Steering starts afresh from where the car is. Otherwise the target left by the previous drag
    // would go on pulling it aside.
    car->setTargetX(car->object().position().x);
    lastTouchScreenPoint = pos;
}

void RunScene::OnScreenDrag(const Gesture& gesture) {
    CarPlayer* car = LevelRuntime::player();
    if (!car) return;
    const float share = (gesture.position.x - lastTouchScreenPoint.x) / static_cast<float>(device().screenWidth);
    car->setTargetX(car->targetX() + share * metresPerScreenWidth);
    lastTouchScreenPoint = gesture.position;
}

void RunScene::OnScreenTouchEnd(int id, Vector2) {
    if (CarPlayer* car = LevelRuntime::player(); car && id == 0) car->idlingDrive = true;
}

void RunScene::PlayGame() {
    // A touch while the game quits would start a run and open the HUD over windows already closed.
    if (!pause || Engine::isQuitting()) return;
    auto& windows = UIManager::Singleton();
    FollowCamera::Singleton()->StartRun();
    windows.Hide(mode.waitingWindow);
    pause = false;
    ResHelper::Haptic(HapticKind::Light);
    LevelRuntime::Singleton()->Play();
    // `OnHostDead` leaves the battle window open and `GameEnd` closes it. A run that goes on after
    // a revive therefore finds it open and skips `onRunBegun`.
    if (!windows.IsOpen(BattleMessage::Window)) {
        windows.Open(BattleMessage::Window, UILayer::HUD1, true);
        onRunBegun();
    }
    onPlay();
    // These two go out after a revive as well, and only once the window is sure to have been
    // opened.
    windows.SendMessage(BattleMessage::Window, BattleMessage::RunStarted, levelCfg);
    windows.SendMessage(BattleMessage::Window, BattleMessage::LevelType, hudPage(mode.levelType));
}

void RunScene::OnHostDead(int, const std::any& para) {
    FollowCamera& camera = *FollowCamera::Singleton();
    LevelRuntime& level = *LevelRuntime::Singleton();
    camera.StopAccEft();
    camera.CameraSlowShow(0.15f, 0.3f, 2);
    pause = true;
    // The level keeps running until the window opens. Because the delay is in game time, a slowed
    // clock stretches it: at half speed it takes 3 real seconds.
    Tweens::delayedCall(level, failWindowDelay, [&level, window = mode.failWindow] {
        openResult(window);
        level.StopDrive(false);
        level.Stop(true);
    });
    // The camera leaves the car for its wreck; when the event carries none, the target is cleared.
    const auto* wreck = unbox<Ref<SceneObject>>(para);
    camera.SetTarget(wreck ? wreck->get() : nullptr);
}

void RunScene::GameEnd() {
    pause = true;
    UIManager::Singleton().Close(BattleMessage::Window);
    openResult(mode.endWindow);
    // Must come before the finish sound, which it would otherwise cut off.
    ResHelper::StopAllSound();
    ResHelper::PlaySound(Sound::Finish);
}

}  // namespace ironlane
