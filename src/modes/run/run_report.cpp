/*
 * Builds one "gt_end_play" event from the loaded level's statistics and the fields its caller
 * filled in, then sends it. Callers log before they ask for a restart, a revival or the next
 * level, while the statistics still describe the run being reported. A revival logs a fail too, so
 * one run can send several events.
 */
#include "modes/run/run_report.h"

#include "battle/cars/actor.h"
#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "services/analytics/analytics_manager.h"

namespace ironlane {

void RunReport::log() const {
    const LevelRuntime& level = *LevelRuntime::Singleton();
    const LevelStatistics& run = level.statistics;
    const bool won = result == Result::Success, failed = result == Result::Fail,
               isBonus = isBonusLevel(*level.levelCfg);
    // A win has been counted already.
    const int mapLevel = Archive::TotalPassLevelCount() + (won ? 0 : 1);

    EventParams event{{"map_level", mapLevel},
                      {"play_type", playType(*level.levelCfg)},
                      {"result", won      ? "success"
                                 : failed ? "fail"
                                          : "incomplete"}};
    // Each result has its own order for these three, which whoever reads the events may rely on.
    if (failed) event.set({"transformerTimes", run.transformRobotCount});
    // First set in this order: transformerTimes, duration, kill for a fail; duration, kill,
    // transformerTimes for a win; duration, transformerTimes, kill for an incomplete run.
    event.set({"duration", run.passUseTime});
    if (won) event.set({"kill", run.killAICount});
    event.set({"transformerTimes", run.transformRobotCount});
    event.set({"kill", run.killAICount});

    event.set(won ? EventParam("percentage", 1) : EventParam("percentage", run.hostMileage));
    event.set({"rank", run.hostRank});
    event.set({"deathType", !failed ? "none" : run.hostDeadReason == DeathReason::NoHealth ? "ai" : "deadobstacle"});
    event.set({"revive_behavior", run.rebirthCount});
    event.set({"behavior", behavior});
    // The multiple is a float for a win and the integer 1 otherwise, hence auto. A normal win with
    // a base of 120 at 3 gives levelCoin 360 and levelGem 0; a bonus win swaps the two.
    const auto setReward = [&](auto multiple) {
        event.set({"adMultiple", multiple});
        event.set({"levelGem", multiple * (isBonus ? baseReward : 0)});
        event.set({"levelCoin", multiple * (isBonus ? 0 : baseReward)});
    };
    won ? setReward(adMultiple) : setReward(1);
    event.set({"failTimes", Archive::GetLevelFaileCount(mapLevel)});
    event.set({"car_id", run.hostId});
    event.set({"car_power", run.carPower});
    event.set({"car_level", run.hostLevel});
    for (int weapon = 0; weapon < 4; ++weapon)
        event.set({fmt::format("car_weapon{}", weapon + 1), run.hostWeaponLevels[weapon]});
    AnalyticsManager::LogEvent("gt_end_play", event);
}

}  // namespace ironlane
