/*
 * Lets the autopilot play a career as a player without ads would: race, find the way home, claim
 * rank rewards and spend in the garage. drive() reports one run, and goHome() then clears the
 * windows and guides in the way, since the other steps start from the home screen. The garage
 * visit merges cars, improves one and picks the car for the next race. Purchases are made by
 * tapping buttons, while prices and conditions are read from the tables and the stored data.
 */
#include "play/career_test.h"

#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/red_point_data_filter.h"
#include "data/table_extension.h"
#include "drive/widgets.h"
#include "framework/ui/ui_manager.h"
#include "home/garage/weapon_upgrade.h"

namespace ironlane {
namespace {

const std::string garage = "MainWindow/CarsPage/";
constexpr int longestRun = 150;  ///< Seconds. A car that takes longer is stuck.

const CarItem& carRow(int id) {
    return *configs().CarSet.GetItem(id);
}

/// The first of the player's cars that scores highest.
const CarItem& bestOwnedCar(const std::function<int(const CarItem&)>& score) {
    // A copy, since cars that aren't owned are struck out. At least one must remain, as max() of
    // an empty range is undefined.
    IntList ids = Tuning::GarageCars();
    std::erase_if(ids, std::not_fn(Archive::HaveCar));
    return carRow(std::ranges::max(ids, {}, [&](int id) { return score(carRow(id)); }));
}

int gradeOf(const CarItem& car) {
    return car.quality().empty() ? 0 : car.quality().front();
}

bool isGuided() {
    return UIManager::Singleton().IsOpen("GuideWindow");
}

/// The path of a rank tier in view whose reward is waiting; empty when there is none.
std::string waitingTier() {
    const auto& groups = *drive::widgetAt("DuanWeiWindow/content/allList").as<ui::Panel>();
    for (ui::Widget* group : groups.children()) {
        for (ui::Widget* cell : group->as<ui::Panel>()->child<ui::Panel>("itemList")->children()) {
            const bool isWaiting = cell->enabled() && !Archive::DuanWeiLevelGetRewardState(*unbox<int>(cell->data));
            // Only a cell in view can be tapped, so a tier scrolled out of sight is passed over.
            if (isWaiting && groups.boundsInRoot().contains(cell->centreInRoot())) return drive::pathOf(*cell);
        }
    }
    return {};
}

}  // namespace

void CareerTest::SetUp() {
    PlayTest::SetUp();
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "an hour of play takes too long with the sanitizers; the release build runs it";
#endif
    options.seed += GTEST_FLAG_GET(random_seed);
    run("ads none");
}

CareerTest::Outcome CareerTest::drive() {
    run(fmt::format("autoplay {}", longestRun));
    const LevelRuntime& level = *LevelRuntime::Singleton();
    const LevelStatistics& figures = level.statistics;
    // A run is over when the level has ended or the car is gone. With neither after 150 s the car
    // is stuck, and figures from the run would mean nothing.
    if (level.host && !level.isEnd) throw std::runtime_error("the run did not end: " + state().dump());

    // A car that was destroyed is no longer there to ask, so its health counts as 0.
    const Outcome outcome{.won = level.isEnd,
                          .deathReason = figures.hostDeadReason,
                          .health = level.host ? level.host->hp() / level.host->maxHP() : 0,
                          .seconds = figures.passUseTime};
    const char* verdict = outcome.won ? "won" : outcome.deathReason == DeathReason::Hazard ? "crashed" : "wrecked";
    fmt::print(
        "level {} {:7} at {:4.0f} m, x {:4.1f}, {:3.0f} s: car {} level {:2} power {:4}, health {:3.0f} %, rank {}, "
        "kills {}, robots {}\n",
        level.levelCfg->id(), verdict, figures.lastHostPos.z, figures.lastHostPos.x, outcome.seconds, figures.hostId,
        figures.hostLevel, figures.carPower, outcome.health * 100, figures.hostRank, figures.killAICount,
        figures.transformRobotCount);
    return outcome;
}

void CareerTest::goHome() {
    // One obstacle is cleared per step and the view is then judged anew, since closing a window
    // may bring up the next. A guide comes first, because it is answered by a tap on its frame,
    // not by closing the window.
    for (int steps = 0; steps < 20; ++steps) {
        wait(1);
        if (isGuided()) {
            tap("GuideWindow/frameLoader");
        } else if (top() != "MainWindow") {
            leaveTopWindow();
        } else if (state()["scene"] != "MainScene") {
            tap("MainWindow/battleBtn");
        } else {
            return;
        }
    }
    throw std::runtime_error("there is no way home: " + state().dump());
}

void CareerTest::leaveTopWindow() {
    static const std::map<std::string, std::string> waysOut{{"EndWindow", "closeBtn"},
                                                            {"FailWindow", "bianqiangBtn"},
                                                            {"TryOutWindow", "closeBtn"},
                                                            {"NewBossUnlockWindow", "closeBtn"},
                                                            {"OneLifePassFunctionTipWindow", "closeBtn"},
                                                            {"BossEndWindow", "endBtn"},
                                                            {"BossFailWindow", "exitBtn"},
                                                            {"OneLifePassFailWindow", "exitBtn"},
                                                            {"LanTuShopWindow", "closeBtn"},
                                                            {"RateWindow", "dislikeBtn"},
                                                            {"BossSelectBossWindow", "closeBtn"}};
    const std::string window = top();
    // The first try-out is a present, and cannot be refused.
    if (window == "TryOutWindow" && !visible("TryOutWindow/closeBtn")) return tap("TryOutWindow/adBtn");
    if (!waysOut.contains(window)) return back();
    // Some ways out only show after a while.
    wait(3);
    // During the wait another window or a guide may have come up; then nothing is tapped and
    // goHome() looks again.
    if (top() == window && !isGuided()) tap(window + '/' + waysOut.at(window));
}

void CareerTest::claimRankRewards() {
    if (!RedPointDataFilter::NeepTipDuanWeiReward()) return;
    tap("MainWindow/BattlePage/duanweiBtn");
    until("DuanWeiWindow");
    wait(1);
    for (std::string tier = waitingTier(); !tier.empty(); tier = waitingTier()) {
        tap(tier);
        wait(3);
    }
    goHome();
}

void CareerTest::visitGarage() {
    tap("MainWindow/carBtn");
    wait(0.5);
    if (isGuided()) tap("GuideWindow/frameLoader");
    wait(0.5);
    // Merging comes first, so that its result counts when the car to improve is chosen.
    for (const int id : Tuning::GarageCars()) {
        if (!RedPointDataFilter::IsCarCanMerge(id)) continue;
        selectCar(id);
        tap(garage + "hechengBtn");
    }
    // Money goes to the car of the highest grade, while the race goes to the most powerful one,
    // measured after the upgrades. The two may differ.
    improve(bestOwnedCar(gradeOf));
    selectCar(bestOwnedCar(TableExtension::GetCurZhanLi).id());
    goHome();
}

void CareerTest::selectCar(int carId) {
    const IntList& cars = Tuning::GarageCars();
    // The cells follow the order of GarageCars(), so the car's place there is its cell; the id
    // must be in that list.
    tap(fmt::format("{}carList/@{}", garage, std::ranges::find(cars, carId) - cars.begin()));
}

void CareerTest::improve(const CarItem& car) {
    // gailiangBtn comes before the other purchases, because its level opens weapon upgrades
    // through needGaiLiangLevel.
    selectCar(car.id());
    while (RedPointDataFilter::IsCarCanGaiLiang(car.id())) tap(garage + "gailiangBtn");
    while (buyCheapestUpgrade(car)) wait(0.5);
}

bool CareerTest::buyCheapestUpgrade(const CarItem& car) {
    // Sorted by price, so begin() is the cheapest. Of two weapons at the same price the first is
    // kept.
    std::map<int, int> weaponByPrice;
    for (int index = 0; const int id : car.weaponIds()) {
        const WeaponUpgrade weapon(car, *configs().WeaponSet.GetItem(id));
        if (weapon.isAffordable() && weapon.row().needGaiLiangLevel() <= Archive::GetCarGaiLiangLevel(car.id()))
            weaponByPrice.emplace(weapon.row().upgradeCoin(), index);
        // Counts weapons that can't be bought as well, so that the index matches the cell in
        // CarComponentWindow.
        ++index;
    }
    const int levelPrice = TableExtension::GetCarAttribute(car, Archive::GetCarLevel(car.id()) + 1)->upgradeCoinCost();
    // A tie goes to the car's level: at 300 for the level and 300 and 450 for weapons, baoyangBtn
    // is tapped.
    if (RedPointDataFilter::IsCarCanBaoYang(car.id()) &&
        (weaponByPrice.empty() || levelPrice <= weaponByPrice.begin()->first)) {
        tap(garage + "baoyangBtn");
        return true;
    }
    if (weaponByPrice.empty()) return false;
    tap(garage + "weaponList/@0");
    until("CarComponentWindow");
    tap(fmt::format("CarComponentWindow/itemList/@{}/upgradeBtn", weaponByPrice.begin()->second));
    back();
    until("MainWindow");
    return true;
}

}  // namespace ironlane
