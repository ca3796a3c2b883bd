/*
 * Plays the challenge stage by stage, with the number of cleared stages in the save as the only
 * pointer to the next one. LoadLevel picks the stage by that count, GameEnd raises it, and the
 * next load therefore moves on. Leaving the scene keeps the count, and finishAttempt resets it.
 */
#include "modes/challenge/one_life_pass_scene.h"
#include "framework/names/windows.h"

#include "battle/cars/car_player.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/logic_scene_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/math/random.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {

OneLifePassScene::OneLifePassScene()
    : RunScene({GameLevelType::OneLifePass, WinResConfig::OneLifePassWindow.name,
                WinResConfig::OneLifePassFailWindow.name, WinResConfig::OneLifePassEndWindow.name, false}) {}

void OneLifePassScene::Show() {
    UIManager::Singleton().Hide(WinResConfig::MainWindow.name);
    enterSideMode();
}

// A request for a new level is handled as a plain load, since LoadLevel finds the right stage from
// the save either way.
void OneLifePassScene::HandleMessage(std::string_view msg, const std::any& para) {
    RunScene::HandleMessage(msg == SceneMessage::LoadNewLevel ? SceneMessage::LoadLevel : msg, para);
}

// Both arguments are ignored. The cleared count serves as a zero-based index, so with 3 cleared
// the fourth stage loads. Its map is picked at random on each load, and a stage taken up again may
// have another one.
void OneLifePassScene::LoadLevel(GameLevelType, bool) {
    oneLifePassLevelCfg = &Archive::GetOneLifePassStage(Archive::GetOneLifePassCmpLevelCount());
    replaceLevel(*configs().LevelSet.GetItem(Random::pick(oneLifePassLevelCfg->levels())));
}

// The reported challenge_level counts from 1: with two stages cleared, the one that begins is 3.
void OneLifePassScene::onRunBegun() {
    AnalyticsManager::LogEvent("gt_challenge_start_play",
                               {{"challenge_id", levelCfg->id()},
                                {"challenge_level", Archive::GetOneLifePassCmpLevelCount() + 1},
                                {"map_level", GameEvents::mapLevel()}});
}

void OneLifePassScene::onPlay() {
    CarPlayer& car = *LevelRuntime::Singleton()->host;
    car.SetClientBaseRPM(Tuning::ChallengeRpm()[0], Tuning::ChallengeRpm()[1]);
    // The largest float as duration keeps the boost from running out within a stage.
    car.StartAccelerate(std::numeric_limits<float>::max(), Axis::up);
}

void OneLifePassScene::GameEnd() {
    // The end window opens first: it reads the stage's reward from the save.
    RunScene::GameEnd();
    // Once the last stage is cleared the count equals challengeStageCount, by which the end window
    // knows to finish the attempt and not to load another stage.
    Archive::AddOneLifePassCmpLevelCount();
}

const challengeItem& OneLifePassScene::currentStage() {
    // Inside the challenge the loaded stage is returned, which stays the same after GameEnd has
    // raised the count. In any other scene the pointer is null, and the save's next stage is used.
    const auto* scene = LogicSceneManager::Singleton().GetCurScene<OneLifePassScene>();
    return scene ? *scene->oneLifePassLevelCfg : Archive::GetOneLifePassStage(Archive::GetOneLifePassCmpLevelCount());
}

void OneLifePassScene::logEnd(bool cleared) {
    const LevelRuntime& level = *LevelRuntime::Singleton();
    const LevelStatistics& run = level.statistics;
    const EventParam transformations{"transformerTimes", run.transformRobotCount};
    EventParams event{{"result", cleared ? "success" : "fail"}};
    if (cleared) event.set(transformations);
    event.setAll({{"kill", run.killAICount},
                  {"rank", run.hostRank},
                  transformations,
                  {"deathType", "none"},
                  {"revive_behavior", run.rebirthCount},
                  {"car_id", run.hostId},
                  {"car_power", run.carPower},
                  {"challenge_id", level.levelCfg->id()},
                  {"challenge_level", Archive::GetOneLifePassCmpLevelCount()}});
    GameEvents::log("gt_challenge_end_play", event);
}

// The reset comes before the info window opens, because that window draws its stages from the save
// as it is shown.
void OneLifePassScene::finishAttempt() {
    Archive::ResetOneLifePass();
    returnHome();
    UIManager::Singleton().Open(WinResConfig::OneLifePassInfoWindow.name, UILayer::HUD1, true);
}

}  // namespace ironlane
