/*
 * Checks that an action which pays or gives something is saved as a whole, even if the game dies
 * in the middle of it. Games run as processes of their own, fed with a script and answering in
 * JSON lines, and a save folder outlives its process. An action is first played to the end to
 * count its writes, then played again from the start for each write and killed after it. The next
 * start on that folder must find the values of before or of after, with no mixture. This needs
 * runs that repeat exactly, hence the fixed seed and clock.
 */
#include <cctype>
#include <csignal>
#include <cstdio>

#include <sys/wait.h>

#include "platform/device/files.h"
#include "play/soak_test.h"

namespace ironlane {
namespace {

using drive::Json;
using Script = std::vector<std::string>;
using Values = std::map<std::string, Json>;

/// One thing a player does that pays for something or is given something.
struct Action {
    // Also names the action's folder, with an underscore for whatever isn't a letter or digit, so
    // two names must still differ after that.
    std::string name;
    std::map<std::string, Json> save;  ///< Over the late game's.
    Script before;                     ///< From the home screen, up to the moment of the action.
    Script action;
    std::vector<std::string> keys;  ///< What it pays and gives, besides the counts of every item.
};

const std::string garage = "MainWindow/CarsPage/";
// Goes back three times, with pauses, because one popup may follow another on the way to the home
// screen.
const Script toHome{"wait 0.7", "back", "wait 0.7", "back", "wait 0.7", "back", "wait 0.7", "until MainWindow 2"};

// Takes the first script by value, so shared ones such as toHome stay as they are when something
// is appended.
Script then(Script first, const Script& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// What every action is checked on.
std::vector<std::string> keysOf(const Action& action) {
    std::vector<std::string> keys{"star_",      "duanwei_level",     "SignDayCount",         "TotalPassLevelCount",
                                  "themeIndex", "levelIndexInTheme", "BossTotalPassCount",   "bosslevel",
                                  "dfwhlgi",    "daftgdj",           "LimitTimeLiBaoItemIds"};
    for (int item : {1, 2, 3, 4}) keys.push_back(fmt::format("item_{}", item));
    // A car's pieces are the item numbered 1000 above it: car 102 has item_1102.
    for (int car = 101; car <= 108; ++car) {
        keys.push_back(fmt::format("item_{}", 1000 + car));
        for (const char* prefix : {"havacar_", "car_level_", "car_gl_level_"})
            keys.push_back(prefix + std::to_string(car));
    }
    // A key may come twice, such as "dfwhlgi". It is then read twice and lands in the same entry
    // of the map.
    keys.insert(keys.end(), action.keys.begin(), action.keys.end());
    return keys;
}

class KilledSave : public SoakTest {
protected:
    // The status is what pclose returns, a wait status to be taken apart with WIFSIGNALED and
    // WTERMSIG, not an exit code.
    struct Ran {
        std::vector<Json> answers;
        int status = 0;
    };

    /// Plays the script in a game of its own on that folder.
    static Ran play(const std::string& folder, const Script& script) {
        // The folder isn't emptied: playing on it again continues from the save that the last game
        // left, which is how the next start is looked at.
        Files::makeFolders(folder);
        std::string lines;
        for (const std::string& line : script) lines += line + '\n';
        Files::write(folder + "/script", lines);
        // With exec the game takes the place of the shell. Without it the shell could outlive a
        // killed game and exit normally with a code of its own, and the signal would be lost. The
        // seed and the clock are the same for all runs, so the n-th write of one run is the n-th
        // of another.
        const std::string command = fmt::format("exec '{0}' --data-dir '{1}' --seed 3 --now 2026-01-05T12:00:00Z "
                                                "<'{1}/script' 2>/dev/null",
                                                IRONLANE_DRIVE, folder);
        FILE* output = popen(command.c_str(), "r");
        Ran ran;
        // An answer has to fit into this buffer, or it would be split and counted as two. Parsing
        // is told not to throw, so a line cut short by the kill becomes a discarded value and the
        // test goes on.
        char line[1 << 16];
        while (std::fgets(line, sizeof line, output)) ran.answers.push_back(Json::parse(line, nullptr, false));
        // Waits for the game to end, so its folder is free for the next one.
        ran.status = pclose(output);
        return ran;
    }

    static Script setting(const Save& save) {
        Script lines;
        for (const auto& [key, value] : save) {
            // The command wants the type spelled out, and it is taken from the JSON value. Strings
            // are written bare below, since dump() would put quotes around them.
            const char* type = value.is_string() ? "string" : value.is_number_float() ? "float" : "int";
            lines.push_back(
                fmt::format("set {} {} {}", type, key, value.is_string() ? value.get<std::string>() : value.dump()));
        }
        return lines;
    }

    static Script reading(const std::vector<std::string>& keys) {
        Script lines;
        for (const std::string& key : keys) lines.push_back("get " + key);
        return lines;
    }

    // Pairs keys with answers by position, after skipping the first ones. If the game stopped
    // early, the keys without an answer are left out, and the map then differs from a full one.
    static Values values(const std::vector<std::string>& keys, const std::vector<Json>& answers, std::size_t from) {
        Values read;
        for (std::size_t index = 0; index < keys.size() && from + index < answers.size(); ++index)
            read[keys[index]] = answers[from + index]["value"];
        return read;
    }

    /// Kills the game after each write that the action makes, and finds in the save all of it or none of it.
    void expectWholeOrNothing(const Action& action) {
        SCOPED_TRACE(action.name);
        Save save = lateGameSave();
        // The action's own values replace those of the late game.
        for (const auto& [key, value] : action.save) save[key] = value;
        const std::vector<std::string> keys = keysOf(action);
        // The lead brings the game to the moment of the action, and the rest is the action with
        // time to settle. They are kept apart so that something can be put between them.
        const Script lead = then(then(setting(save), {"boot"}), action.before);
        const Script rest = then(then(action.action, {"wait 3"}), {"storage"});

        std::string folder = dataDir + "/";
        for (const char letter : action.name) folder += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
        // Storage is asked twice, right before the action and at the very end. The difference is
        // the action's own writes: 40 and then 43 make 3, to be killed after 1, 2 and 3.
        const Script script = then(then(lead, {"storage"}), rest);
        const Ran played = play(folder + "/whole", script);
        // The script gets one answer a line. The index of an answer is therefore the index of its
        // line, and lead.size() is that of the first "storage".
        ASSERT_EQ(played.answers.size(), script.size());
        for (std::size_t index = 0; index < played.answers.size(); ++index) {
            ASSERT_EQ(played.answers[index]["ok"], true) << script[index] << ": " << played.answers[index].dump();
        }
        const int writes =
            played.answers.back()["writes"].get<int>() - played.answers[lead.size()]["writes"].get<int>();
        ASSERT_GE(writes, 1);
        // Each as the next start finds it, which pays what a victory window left owing.
        const auto nextStart = [&keys](const std::string& folder) {
            // The first two answers belong to "boot" and "wait 1", so the values start at index 2.
            return values(keys, play(folder, then({"boot", "wait 1"}, reading(keys))).answers, 2);
        };
        // This run stops short of the action and leaves the save that a kill may fall back to.
        play(folder + "/before", lead);
        const Values before = nextStart(folder + "/before");
        const Values after = nextStart(folder + "/whole");
        // If both were equal, the comparison below would pass whatever was saved.
        ASSERT_NE(before, after) << "the action changed nothing";

        // One failure is enough to tell of an action.
        bool whole = true;
        for (int write = 1; write <= writes && whole; ++write) {
            SCOPED_TRACE(fmt::format("killed after write {} of {}", write, writes));
            const std::string killed = fmt::format("{}/{}", folder, write);
            // The kill order stands where "storage" stood in the whole run, so writes made on the
            // way to the action don't count. A fresh folder for each write keeps one kill from
            // touching the next.
            const Ran cut = play(killed, then(then(lead, {fmt::format("storage kill {}", write)}), rest));
            // A game that got to its end would have saved everything and looked like a pass, so
            // the kill itself is checked first.
            ASSERT_TRUE(WIFSIGNALED(cut.status) && WTERMSIG(cut.status) == SIGKILL) << "the game was not killed";
            const Values found = nextStart(killed);
            // The whole map has to match one side. Coins already paid and a level not yet given
            // would each be a value seen before or after, yet together they match neither.
            whole = found == before || found == after;
            std::string differences;
            for (const auto& [key, value] : found) {
                // Keys that the action doesn't touch are equal in all three and stay out of the
                // message.
                if (value != before.at(key) || value != after.at(key))
                    differences += fmt::format("\n{}: {} before, {} after, {} found", key, before.at(key).dump(),
                                               after.at(key).dump(), value.dump());
            }
            EXPECT_TRUE(whole) << "neither all nor none of it was saved:" << differences;
        }
    }
};

TEST_F(KilledSave, EveryActionThatPaysOrGivesLandsWholeOrNotAtAll) {
    const std::string weapon = "CarComponentWindow/itemList/@0/";
    const std::string shop = "MainWindow/ShopPage/page/";
    const auto fromHome = [](const std::string& button, const std::string& window) {
        return then(toHome, {"tap MainWindow/BattlePage/" + button, "until " + window + " 5"});
    };
    const Script toGarage = then(toHome, {"tap MainWindow/carBtn", "wait 0.5"});
    const Script toShop = then(toHome, {"tap MainWindow/shopBtn", "wait 0.5"});
    const Script race = {"autoplay 120", "until EndWindow 10"};
    // A car that is wrecked on this level, after a few kills.
    const std::map<std::string, Json> wrecker{{"selectCar", 105}, {"levelIndexInTheme", 2}};
    const Script wrecked = then(toHome, {"autoplay 120", "until FailWindow 5"});
    // A car that fails the challenge's last stage.
    const std::map<std::string, Json> challenger{{"selectCar", 101}, {"car_level_101", 0}, {"onelifepasscmp_0", 8}};
    // Ends on the stage before anything is fought. One action below fights it in its lead and
    // tests only the revival, while the other has the fight, the loss and the exit within the
    // action.
    const Script challenge = then(fromHome("oneLifePassBtn", "OneLifePassInfoWindow"),
                                  {"tap OneLifePassInfoWindow/playBtn", "until OneLifePassWindow 5"});
    const Script chosenDie =
        then(fromHome("dafuwenBtn", "DaFuWengMainWindow"),
             {"wait 4", "tap DaFuWengMainWindow/zhidingsaiziBtn", "until DaFuWengZhiDingShaiZiWindow 5"});
    // The order is name, save, before, action, keys. Where a script is cut decides what is tested,
    // as only writes of the action are killed: "won level" has the race in its action, while "won
    // level's multiplied reward" has it in the lead and tests the tap on the button alone. A step
    // that writes something of its own and isn't meant to be tested belongs in the lead.
    const Action actions[] = {
        {"sign-in", {}, {"until SignWindow 3"}, {"tap SignWindow/getBtn"}, {}},
        {"doubled sign-in", {}, {"until SignWindow 3"}, {"tap SignWindow/doubleBtn", "wait 4"}, {}},
        {"level-up", {}, toGarage, {"tap " + garage + "baoyangBtn"}, {}},
        {"modification", {}, toGarage, {"tap " + garage + "gailiangBtn"}, {}},
        {"weapon upgrade",
         {},
         then(toGarage, {"tap " + garage + "weaponList/@0", "until CarComponentWindow 3"}),
         {"tap " + weapon + "upgradeBtn"},
         {}},
        {"merge",
         {{"havacar_107", 0}},
         then(toGarage, {"tap " + garage + "carList/@6", "wait 0.5"}),
         {"tap " + garage + "hechengBtn", "wait 2"},
         {}},
        {"watch-ad reward",
         {},
         then({"wait 1", "set int day_total_ad_count 20"}, fromHome("watchAdRewardBtn", "WatchAdRewardWindow")),
         {"tap WatchAdRewardWindow/itemList/@0/getBtn", "wait 4"},
         {"WatchAdRewardGet0"}},
        {"seasonal event's task",
         {},
         fromHome("shengdanBtn", "ShengDanWindow"),
         {"tap ShengDanWindow/itemList/@0/getBtn", "wait 2"},
         {"IsShengDanItemCmp0"}},
        {"seasonal event's offer",
         {},
         fromHome("shengdanBtn", "ShengDanWindow"),
         {"tap ShengDanWindow/itemList/@2/buyBtn", "wait 2"},
         {"IsShengDanItemCmp2"}},
        {"shop's free box", {}, toShop, {"tap " + shop + "dayFreeList/@0/adBtn", "wait 6"}, {"day_free_ad_count_1"}},
        {"shop offer", {}, toShop, {"tap " + shop + "limitTimeRefreshList/@0/diamondBtn", "wait 2"}, {}},
        {"offline reward",
         {},
         then(toHome, {"focus off", "clock 3600", "focus on", "until OfflineRewardWindow 5"}),
         {"tap OfflineRewardWindow/getBtn", "wait 2"},
         {}},
        {"won level", {}, toHome, then(race, {"tap EndWindow/closeBtn", "wait 2"}), {}},
        {"won level and a rank tier", {{"star_", 400}}, toHome, then(race, {"tap EndWindow/closeBtn", "wait 2"}), {}},
        {"won boss fight",
         {},
         then(fromHome("bossBtn", "BossSelectBossWindow"),
              {"tap BossSelectBossWindow/bossList/@0/tiaozhanBtn", "until BossSelectHostCarWindow 5",
               "tap BossSelectHostCarWindow/playBtn", "until BossMainWindow 5"}),
         {"autoplay 120", "until BossEndWindow 10", "tap BossEndWindow/endBtn", "wait 3"},
         {}},
        {"lost boss fight",
         {{"bosshostid", 101}, {"selectCar", 101}, {"bosslevel", 4}},
         then(fromHome("bossBtn", "BossSelectBossWindow"),
              {"tap BossSelectBossWindow/bossList/@0/tiaozhanBtn", "until BossSelectHostCarWindow 5",
               "tap BossSelectHostCarWindow/playBtn", "until BossMainWindow 5"}),
         {"autoplay 120", "until BossFailWindow 10", "tap BossFailWindow/exitBtn", "wait 3"},
         {}},
        {"cleared challenge stage",
         {},
         then(fromHome("oneLifePassBtn", "OneLifePassInfoWindow"),
              {"tap OneLifePassInfoWindow/playBtn", "until OneLifePassWindow 5"}),
         {"autoplay 120", "until OneLifePassEndWindow 10", "tap OneLifePassEndWindow/endBtn", "wait 3"},
         {"onelifepasscmp_0", "onelifepasslifecount_0"}},
        {"home box", {}, toHome, {"tap MainWindow/BattlePage/baoxiangBtn", "wait 5"}, {"BaoXiangEndTime"}},
        {"dice on the board",
         {},
         then(fromHome("dafuwenBtn", "DaFuWengMainWindow"), {"wait 2"}),
         {"tap DaFuWengMainWindow/saiziBtn", "wait 8"},
         {"dfwhlgi", "dfwbbxm", "DaFuWengLevelId"}},
        {"dice for diamonds",
         {},
         then(then({"wait 1", "set int item_3 0"}, fromHome("dafuwenBtn", "DaFuWengMainWindow")),
              {"wait 2", "tap DaFuWengMainWindow/saiziBtn", "until DaFuWengBuyShaiZiCountWindow 5"}),
         {"tap DaFuWengBuyShaiZiCountWindow/diamondBtn", "wait 2"},
         {}},
        {"car unlocked by ads",
         {{"havacar_102", 0}, {"item_1102", 0}, {"car_unlock_ad_count_102", 1}},
         then(toGarage, {"tap " + garage + "carList/@1", "wait 0.5"}),
         {"tap " + garage + "way1AdBtn", "wait 5"},
         {"car_unlock_ad_count_102"}},
        {"big level-up by ad",
         {{"selectCar", 101}, {"car_level_101", 4}},
         toGarage,
         {"tap " + garage + "bigBaoyangBtn", "wait 5"},
         {}},
        {"blueprint shop's gift",
         {},
         then(toHome, {"open LanTuShopWindow", "until LanTuShopWindow 5"}),
         {"tap LanTuShopWindow/directGetBtn", "wait 2"},
         {"FirstOpenLanTuShop"}},
        {"blueprint shop's pieces for diamonds",
         {{"FirstOpenLanTuShop", 0}},
         then(toHome, {"open LanTuShopWindow", "until LanTuShopWindow 5"}),
         {"tap LanTuShopWindow/diamondBuyBtn", "wait 2"},
         {}},
        {"board's big box",
         {{"dfwhlgi", 9}, {"guide_dafuwengshaizi", 1}},
         chosenDie,
         {"tap DaFuWengZhiDingShaiZiWindow/itemList/@5", "wait 12"},
         {"dfwbbxm", "DaFuWengLevelId"}},
        {"board's fight",
         {{"dfwhlgi", 9}, {"dfwg10", 7}, {"guide_dafuwengshaizi", 1}},
         chosenDie,
         {"tap DaFuWengZhiDingShaiZiWindow/itemList/@0", "wait 12"},
         {"dfwg10", "dfwgaizhanli10", "DaFuWengLevelId"}},
        {"blueprint after a try-out",
         {{"TotalPassLevelCount", 1},
          {"themeIndex", 0},
          {"levelIndexInTheme", 1},
          {"havacar_104", 0},
          {"item_1104", 0}},
         then(then(toHome, then(race, {"tap EndWindow/closeBtn", "until TryOutWindow 8", "tap TryOutWindow/adBtn",
                                       "until MainWindow 5"})),
              then(race, {"until LanTuShopWindow 5"})),
         {"tap LanTuShopWindow/directGetBtn", "wait 2"},
         {"try_out_car104"}},
        {"wrecked, the countdown run out", wrecker, wrecked, {"wait 11"}, {}},
        {"wrecked, getting stronger", wrecker, wrecked, {"tap FailWindow/bianqiangBtn", "wait 3"}, {}},
        {"failed challenge stage, revived",
         challenger,
         then(challenge, {"autoplay 120", "until OneLifePassFailWindow 5"}),
         {"tap OneLifePassFailWindow/adBtn", "wait 5"},
         {"OneLifePassRebirthAdcount"}},
        {"failed challenge stage, left",
         challenger,
         challenge,
         {"autoplay 120", "until OneLifePassFailWindow 5", "tap OneLifePassFailWindow/exitBtn", "wait 3"},
         {"onelifepasscmp_0", "onelifepasslifecount_0", "OneLifePassRebirthAdcount"}},
        {"won level's multiplied reward", {}, then(toHome, race), {"tap EndWindow/endBtn", "wait 6"}, {}},
    };
    for (const Action& action : actions) expectWholeOrNothing(action);
}

}  // namespace
}  // namespace ironlane
