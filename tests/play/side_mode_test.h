#pragma once

#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "data/config/tuning.h"
#include "play/rewards_test.h"

namespace ironlane {

/// A player with a strong car, for whom bosses and the challenge are open.
class SideModeTest : public RewardsTest {
protected:
    using Items = std::map<int, int>;  ///< Counts by item id.

    static constexpr int ownCar = 108;

    static LevelRuntime& level() { return *LevelRuntime::Singleton(); }

    /// `changes` replace the values of a save that has seen every guide.
    void bootVeteran(std::map<std::string, Json> changes = {}) {
        changes.merge(std::map<std::string, Json>{{"TotalPassLevelCount", 13},
                                                  {"duanwei_level", 10},
                                                  {"havacar_108", 1},
                                                  {"selectCar", ownCar},
                                                  {"car_level_108", 19},
                                                  {"car_gl_level_108", 5},
                                                  {"guide_onelifepass", 1},
                                                  {"guide_bossopen", 1},
                                                  {"guide_dafuwengopen", 1}});
        boot(changes);
        Archive::SetSign();
        restart();
        itemsGained();
    }

    /// Drives off, and has the player's health run out.
    void die(const std::string& failWindow) {
        run("autoplay 1");
        level().host->SubHP(level().host->hp());
        until(failWindow);
    }

    void reviveByAd(const std::string& failWindow) {
        tap(failWindow + "/adBtn");
        until("BattleWindow");
        EXPECT_THAT(Log::takeErrors(), testing::ElementsAre("Rebirth 1"));
    }

    /// Puts away the mode's own window, if any.
    void expectTheMainRoadWorks() {
        dismissPopups();
        EXPECT_EQ(state()["scene"], "MainScene");
        EXPECT_EQ(level().host->cfg->id(), ownCar);
        EXPECT_EQ(run("autoplay 90")["top"], "EndWindow");
    }

    /// What the player has gained since this was last asked.
    Items itemsGained() {
        Items gained;
        for (const auto& item : configs().itemSet.getList()) {
            const int count = Archive::GetItemCount(item.id());
            const int before = std::exchange(known[item.id()], count);
            if (count != before) gained[item.id()] = count - before;
        }
        return gained;
    }

    static Items itemsOf(const IntList& rewardIds, int times = 1) {
        Items items;
        for (const int id : rewardIds) {
            const auto* reward = configs().RewardItemSet.GetItem(id);
            items[reward->itemId()] += times * reward->count().front();
        }
        return items;
    }

private:
    Items known;
};

}  // namespace ironlane
