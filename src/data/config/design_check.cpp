/*
 * Walks the loaded design tables once and gathers what is wrong with them as a list of faults
 * instead of stopping at the first. A cursor, `place`, holds the table and row being looked at:
 * `at` moves it, `need` files a fault against it when a condition fails, and `names` builds on
 * `need` to follow ids into other tables. `run` goes in stages, since the later checks read tuning
 * constants without testing for null and so depend on the earlier stages having found nothing.
 * After that, one method for each area of the design adds its faults to the same list.
 */
#include "data/config/design_check.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/config/fixed_ids.h"
#include "data/config/tuning.h"

namespace ironlane {
namespace {

class Check {
public:
    explicit Check(const ConfigsManager& tables) : all(tables) {}

    std::vector<DesignFault> run() {
// `isLoad` is also true for a table that was read only in part, so this stage catches absent
// tables and leaves lost rows to the checks below.
#define IRONLANE_NEED_TABLE(Name, tag) at(all.Name##Set).need(all.Name##Set.isLoad, "is missing");
        IRONLANE_TABLES(IRONLANE_NEED_TABLE)
        if (faults.empty()) tuningRows();
        // The checks below dereference tuning rows and index into tuning lists, so they may run
        // only when both stages above found nothing. From here on no check ends the run early.
        if (!faults.empty()) return faults;
        tuningReferences();
        cars();
        weapons();
        bosses();
        levels();
        rewards();
        shop();
        board();
        return faults;
    }

private:
    // Without a row id the fault is about the table as a whole. The cursor stays where it was put
    // until the next call, so a check after a loop has to move it again or mean the last row.
    template <class Row>
    Check& at(const Table<Row>&, std::optional<int> rowId = {}) {
        place = {Row::tableName, rowId};
        return *this;
    }

    // Does not stop the caller: code that goes on to use the value it has just checked needs a
    // test of its own.
    void need(bool holds, std::string_view problem) {
        if (!holds) faults.push_back({place.table, place.rowId, std::string(problem)});
    }

    template <class Row>
    void names(const Table<Row>& table, int id) {
        if (!table.GetItem(id)) need(false, fmt::format("needs {}Set row {}, which is missing", Row::tableName, id));
    }

    // Looks up each id even when the list is too short, so one list can yield several faults. Pass
    // 0 for `fewest` where an empty list is fine.
    template <class Row>
    void names(const Table<Row>& table, const IntList& ids, std::ptrdiff_t fewest = 1) {
        need(std::ssize(ids) >= fewest, fmt::format("needs at least {} of {}Set", fewest, Row::tableName));
        for (int id : ids) names(table, id);
    }

    // The list may not be empty and an id of 0 is looked up like any other, so callers with an
    // optional text test for 0 first.
    void texts(const IntList& ids) {
        names(all.LanguageSet, ids);
    }

    /// Checks each row of a table that needs at least `fewest`.
    template <class Row, class Rules>
    void each(const Table<Row>& table, int fewest, Rules rules) {
        at(table).need(table.size() >= fewest, fmt::format("needs at least {} rows", fewest));
        for (const Row& row : table.getList()) {
            // Moves the cursor from the table to this row, so whatever `rules` reports carries the
            // row's id.
            at(table, row.id());
            rules(row);
        }
    }

    // Makes one `least` serve both kinds of constant: a number counts as its value, a list or
    // string as its length, so an `intArray` of [4, 9] gives 2.
    template <class Value>
    static double extent(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value>) {
            return value;
        } else {
            return static_cast<double>(value.size());
        }
    }

    void tuningRows() {
// The column is read only if the row exists, so an absent row gives one fault and not a crash.
#define IRONLANE_NEED_TUNING(Name, column, least)                                                                      \
    at(all.AnythingSet, TuningId::Name).need(all.AnythingSet.GetItem(TuningId::Name), "is missing");                   \
    if (const auto* row = all.AnythingSet.GetItem(TuningId::Name))                                                     \
        need(extent(row->column()) >= least, #column " needs at least " #least);
        IRONLANE_TUNING(IRONLANE_NEED_TUNING)
    }

// Getters named like those in `Tuning`, but reading the tables under check instead of `configs()`.
// Each call also moves the cursor to its constant's row, so a fault found in the value is reported
// there.
#define IRONLANE_TUNING_HERE(Name, column, least)                                                                      \
    const auto& Name() {                                                                                               \
        return at(all.AnythingSet, TuningId::Name).all.AnythingSet.GetItem(TuningId::Name)->column();                  \
    }
    IRONLANE_TUNING(IRONLANE_TUNING_HERE)

    void tuningReferences() {
        names(all.CarSet, GarageCars());
        texts(BigRankNames());
        names(all.RewardItemSet, HomeBoxRewards(), HomeBoxDraws());
        // Index 1 is the item of the gift; `tuningRows` has already made sure of three entries.
        names(all.itemSet, FreeCarGift()[1]);
        // Tests for null because a dangling garage id has been reported above but is still in the
        // list.
        const auto isRanged = [&](int id) { return all.CarSet.GetItem(id) && all.CarSet.GetItem(id)->isRemote(); };
        need(std::ranges::any_of(GarageCars(), isRanged), "needs a ranged car for boss fights");
    }

    void cars() {
        // Stored keys join a car id and a level without a separator, which only stays unambiguous this way.
        const auto digits = [](int id) { return fmt::format("{}", id).size(); };
        // The first car in file order sets the length. Joined keys would clash otherwise: car 1 at
        // level 23 and car 12 at level 3 both give 123. The size test keeps `front` off an empty
        // list.
        const std::size_t carDigits = all.CarSet.size() > 0 ? digits(all.CarSet.getList().front().id()) : 0;
        each(all.CarSet, 1, [&](const CarItem& car) {
            need(digits(car.id()) == carDigits, "needs an id of as many digits as the first car's");
            texts({car.name()});
            need(!car.quality().empty(), "needs a quality");
            need(car.weaponIds().size() <= 10, "has more than ten weapons");
            need(car.unlockSuiPianCount() > 0 && car.trialNum() > 0, "needs pieces and trials above 0");
            names(all.CarAttributeSet, car.attribute());
            names(all.CarRemouldSet, car.gailiangIds());
            names(all.WeaponSet, car.weaponIds(), 0);
            names(all.itemSet, car.suiPianId());
            names(all.RewardItemSet, car.trialReward());
        });
        each(all.CarAttributeSet, 1, [&](const CarAttributeItem& level) { need(level.HP() > 0, "needs HP above 0"); });
        each(all.CarAISet, 0, [&](const CarAIItem& rival) {
            names(all.CarSet, rival.carId());
            need(rival.approachDistance() > 0 && rival.nearPursuitDistance() > 0 && rival.backPursuitDistance() > 0 &&
                     rival.radarCastDistance() > 0,
                 "needs distances above 0");
        });
    }

    void weapons() {
        each(all.WeaponSet, 0, [&](const WeaponItem& weapon) {
            texts({weapon.description()});
            names(all.WeaponLevelSet, weapon.levelIds());
            // The comparison serves as the least count: 1 for a long-range weapon, 0 for the
            // others, whose bullets are still looked up if they list some.
            names(all.BulletSet, weapon.bulletIds(), weapon.type() == WeaponType::LongRange);
            if (weapon.hitSound() != 0) names(all.SoundSet, weapon.hitSound());
            // The three lists run parallel to the bullets: three bullets need at least three
            // entries in each, and extra entries pass.
            const std::size_t shots = weapon.bulletIds().size();
            need(weapon.bulletDelays().size() >= shots && weapon.bulletAngleOffsets().size() >= shots &&
                     weapon.bulletFirePoints().size() >= shots,
                 "needs a delay, an angle and a fire point for each bullet");
        });
        each(all.BulletSet, 0, [&](const BulletItem& bullet) {
            need(bullet.type() != BulletType::Line || bullet.lineBulletHurtInterval() > 0,
                 "needs a hurt interval above 0");
        });
    }

    // The delays set the size of an attack: four delays need at least four bullet ids and a fire
    // node. With no delays both may be empty, yet the speed must still be above 0.
    void bossAttack(const IntList& bullets, const FloatList& delays, const StringList& fireNodes, float speed) {
        names(all.BulletSet, bullets, static_cast<int>(delays.size()));
        need(delays.empty() || !fireNodes.empty(), "has an attack without a fire node");
        need(speed > 0, "needs attack speeds above 0");
    }

    void bosses() {
        each(all.bossSet, 1, [&](const bossItem& boss) {
            names(all.RewardItemSet, boss.rewardIds());
            need(boss.hp() > 0, "needs hp above 0");
            bossAttack(boss.bulletId1s(), boss.bullet1Delays(), boss.bullet1FireNodes(), boss.bullet1Speed());
            bossAttack(boss.bulletId2s(), boss.bullet2Delays(), boss.bullet2FireNodes(), boss.bullet2Speed());
            need(boss.classId() != "boss2" || !boss.skillOrder().empty(), "needs a skill order");
        });
        each(all.bossLevelSet, 1, [&](const bossLevelItem& track) { names(all.LevelSet, track.levelId()); });
        each(all.bossSelectSet, 1, [&](const bossSelectItem& line) {
            names(all.bossSet, line.bossIds());
            texts({line.name()});
        });
        // `each` left the cursor on the last row, so it goes back to the table before a fixed row
        // is looked for.
        at(all.bossSelectSet).names(all.bossSelectSet, firstBossLineId);
    }

    void levels() {
        each(all.LevelSet, 1, [&](const LevelItem& level) {
            names(all.CarAISet, level.aiCars(), 0);
            names(all.CarSet, level.tryRandomCarIds(), 0);
            if (level.tips() != 0) texts({level.tips()});
        });
        each(all.ThemeSet, 1, [&](const ThemeItem& theme) { names(all.LevelSet, theme.levels()); });
        // Read before the loop because the getter moves the cursor; inside the rule, faults would
        // land on the tuning row.
        const std::ptrdiff_t loopStart = ThemeLoopStart();
        // The loop start is a position counted from 0, so a start of 3 needs at least four themes.
        each(all.ThemeAllSet, 1,
             [&](const ThemeAllItem& order) { names(all.ThemeSet, order.androidInland(), loopStart + 1); });
        at(all.ThemeAllSet).names(all.ThemeAllSet, defaultThemeOrderId);
        each(all.challengeSet, challengeStageCount, [&](const challengeItem& stage) {
            names(all.LevelSet, stage.levels());
            names(all.RewardItemSet, stage.rewardIds());
            names(all.CarSet, stage.reviveRandomCarIds());
            texts({stage.name(), stage.description()});
        });
        // Uses the cursor as `each` left it, on the last row: with 20 stages the fault names the
        // twentieth. An empty table passes here, having already failed the minimum above.
        need(all.challengeSet.size() % challengeStageCount == 0, "ends a table whose rows are not a multiple of nine");
    }

    void rewards() {
        each(all.itemSet, 0, [&](const itemItem& item) { texts({item.nameId(), item.typeLangId()}); });
        at(all.itemSet).names(all.itemSet, {ItemId::Diamond, ItemId::Coin, ItemId::Die, ItemId::Candy});
        each(all.RewardItemSet, 0, [&](const RewardItemItem& reward) {
            names(all.itemSet, reward.itemId());
            // The size comes first so that the indexing is never reached on a shorter list. [2, 5]
            // and [3, 3] pass, [5, 2] does not.
            need(reward.count().size() == 2 && reward.count()[0] >= 0 && reward.count()[0] <= reward.count()[1],
                 "needs a count of [low, high]");
        });
        const auto bigRanks = std::ssize(BigRankNames());
        int position = 0;
        each(all.rankSet, 1, [&](const rankItem& tier) {
            // Rows come in file order, so ids have to count up from 1 without a gap: 1, 2, 4, 5
            // faults both 4 and 5.
            need(tier.id() == ++position, "is out of the order 1, 2, 3");
            need(tier.bigRank() >= 1 && tier.bigRank() <= bigRanks, "has a big rank without a name");
            names(all.RewardItemSet, tier.rewardIds());
        });
        each(all.signinSet, 7, [&](const signinItem& day) { names(all.RewardItemSet, day.rewardIds()); });
        each(all.watchAdRewardSet, 0,
             [&](const watchAdRewardItem& slot) { names(all.RewardItemSet, slot.rewardIds()); });
        each(all.shengdanSet, 0, [&](const shengdanItem& task) {
            names(all.RewardItemSet, task.rewardId());
            texts({task.desc()});
        });
    }

    void shop() {
        each(all.dayFreeSet, 0, [&](const dayFreeItem& box) {
            // The pool must hold at least as many rewards as are drawn, so a `randomCount` of 3
            // with two ids is a fault.
            names(all.RewardItemSet, box.rewardPoolIds(), box.randomCount());
            texts({box.name(), box.descId()});
        });
        // Generic because the two offer tables have different row types that share these three
        // columns.
        const auto offer = [&](const auto& row) {
            names(all.RewardItemSet, row.rewardIds());
            texts({row.name(), row.desc()});
        };
        each(all.limitTimeRewardSet, 0, offer);
        each(all.limitTimeRefreshRewardSet, 0, [&](const limitTimeRefreshRewardItem& row) {
            offer(row);
            need(row.weights() > 0, "needs a weight above 0");
        });
    }

    void board() {
        each(all.dafuwenGridSet, 1, [&](const dafuwenGridItem& grid) {
            using enum DaFuWengGridType;
            need(grid.id() >= 1 && grid.id() <= boardGridCount, "needs an id from 1 to 28");
            need(grid.randomMaxCount() <= boardGridCount, "would appear more often than there are grids");
            // `GridId::Enemy` is a row id, while the bare `Enemy` is the grid type brought in by
            // `using enum`.
            need(grid.id() != GridId::Enemy || grid.type() == Enemy, "must be an enemy");
            if (grid.type() == CoinReward || grid.type() == DiamondReward || grid.type() == Candy)
                need(!grid.paras().empty(), "needs an amount");
            if (grid.type() == TreasureBox) {
                need(!grid.paras2().empty(), "needs a number of rewards");
                // The first entry of `paras2` is the number of rewards and `paras` the ids to take
                // them from. The test is repeated because `need` carries on after a fault.
                if (!grid.paras2().empty()) names(all.RewardItemSet, grid.paras(), grid.paras2()[0]);
            }
            if (grid.type() == Enemy) {
                names(all.CarSet, grid.paras());
                // Cars and powers pair up by position, so here the lengths must match exactly.
                need(grid.paras().size() == grid.paras2().size(), "needs a power for each car");
            }
        });
        at(all.dafuwenGridSet).names(all.dafuwenGridSet, {GridId::Start, GridId::BigBox, GridId::Empty, GridId::Enemy});
        each(all.dafuwenRandomEventSet, 1, [&](const dafuwenRandomEventItem& event) {
            names(all.itemSet, event.ImtemId());
            texts({event.description()});
        });
        each(all.dafuwenTangGuoLevelRewardSet, 1, [&](const dafuwenTangGuoLevelRewardItem& level) {
            names(all.itemSet, level.rewardItemId());
            need(level.needCount() > 0, "needs a count above 0");
        });
    }

    // Borrowed, so the tables must outlive the check.
    const ConfigsManager& all;
    DesignFault place;  ///< What is being checked.
    std::vector<DesignFault> faults;
};

}  // namespace

// Problems are worded to follow the place, as in "CarSet row 12 needs a quality" or "CarSet is
// missing"; new ones should read on in the same way.
std::string DesignFault::describe() const {
    return rowId ? fmt::format("{}Set row {} {}", table, *rowId, problem) : fmt::format("{}Set {}", table, problem);
}

std::vector<DesignFault> findDesignFaults(const ConfigsManager& tables) {
    return Check(tables).run();
}

}  // namespace ironlane
