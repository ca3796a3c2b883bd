/*
 * Opens and closes one life of the game. The constructor checks the folders, chooses the design
 * tables and opens the save, and turns what it cannot work around into a StartUpError. After that,
 * start connects the hooks, registers components and scenes and loads the splash. Trouble with the
 * save that still lets the game run becomes a tip, held back until Launch has finished its
 * start-up.
 */
#include "app/game.h"

#include "app/design_data.h"
#include "app/engine_scenes.h"
#include "app/game_components.h"
#include "app/hooks.h"
#include "app/launch.h"
#include "app/logic_scenes.h"
#include "framework/io_tools.h"
#include "framework/names/texts.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"
#include "platform/scene/task.h"
#include "platform/storage/stored_settings.h"
#include "screens/tips_window.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {
namespace {

constexpr float noticeSeconds = 6;
/// While saves keep failing, the player is told again no sooner than this.
constexpr double failedSaveNoticeSeconds = 60;

struct SaveNotices {
    // Lies 60 seconds in the past, so that a failure at time 0 is already due for a notice.
    double lastShown = -failedSaveNoticeSeconds;  ///< Unscaled seconds.
};

// A constructor that throws never reaches ~Game, so the globals created so far are released here
// instead.
[[noreturn]] void refuseToStart(const std::string& reason) {
    const StartUpError error(reason);
    resetGlobals();
    throw error;
}

Task tellAtHome(int textId) {
    while (!Game::isRunning()) co_await Wait::nextFrame();
    UIManagerExtension::ShowTip(textId);
    UIManager::Singleton().SendMessage(TipsWindow::className, TipsWindow::StayFor, noticeSeconds);
}

// After a notice at second 100, a failure at second 130 is passed over and one at second 160 is
// shown again.
void tellOfFailedSave() {
    double& lastShown = global<SaveNotices>().lastShown;
    if (Time::unscaledNow() - lastShown < failedSaveNoticeSeconds) return;
    lastShown = Time::unscaledNow();
    runTask(make<Object>(), tellAtHome(Text::UnwritableSave));
}

}  // namespace

Game::Game() {
    if (device().assetsDir.empty()) refuseToStart("the folder \"assets\" is missing; it belongs beside the program");
    if (device().dataDir.empty()) {
        refuseToStart("there is no home folder to keep the save in; name a folder with --data-dir");
    }
    IOTools::Init();
    if (const std::string problem = DesignData::choose(); !problem.empty()) refuseToStart(problem);

    const auto [outcome, message] = StoredSettings::open(device().dataDir);
    // Only InUse ends the start. StartedAfresh and the outcomes left over keep the game running,
    // with a text id for start to show.
    if (outcome == StoredSettings::Opened::InUse) refuseToStart(message);
    if (outcome == StoredSettings::Opened::Fine) return;
    Log::error("{}", message);
    saveNotice = outcome == StoredSettings::Opened::StartedAfresh ? Text::UnreadableSave : Text::UnwritableSave;
}

Game::~Game() {
    Engine::quit();
    resetGlobals();
}

void Game::start() {
    connectHooks();
    registerGameComponents();
    registerLogicScenes();
    EngineScene::defineAll();
    Engine::loadScene(EngineScene::splash);
    if (saveNotice != 0) runTask(make<Object>(), tellAtHome(saveNotice));
    // The tip queued above counts as the first notice; otherwise a save that fails within the
    // first minute would show the same text twice.
    if (saveNotice == Text::UnwritableSave) global<SaveNotices>().lastShown = Time::unscaledNow();
    StoredSettings::onFailedSave(tellOfFailedSave);
}

bool Game::isRunning() {
    return Launch::instance() && Launch::instance()->isInitCmp;
}

}  // namespace ironlane
