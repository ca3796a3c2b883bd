/*
 * Starts and stops the game under good and bad conditions and checks what it does with the save,
 * the ads, the focus and the design data. Tests of a normal start boot the game and drive it by
 * commands, while those of a refused start construct a `Game` directly and read the error it
 * throws. Device settings, options and damaged files have to be in place before the boot or
 * construction that is to meet them.
 */
#include <filesystem>

#include "app/launch.h"
#include "data/archive.h"
#include "data/config/design_check.h"
#include "data/config/tuning.h"
#include "framework/logic_scene_manager.h"
#include "framework/ui/ui_manager.h"
#include "modes/run_scene.h"
#include "platform/device/command_line.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "play/play_test.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/ads/mediation_ad_manager.h"

namespace ironlane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class StartUpTest : public PlayTest {
protected:
    /// What the game says as it refuses to start.
    static std::string refusal() {
        // A game that does start is destroyed on return, and its answer then fails the caller's
        // check for a reason. Errors logged along with the refusal are taken here, so that they
        // don't linger in the log.
        try {
            const Game game;
            return "it started";
        } catch (const StartUpError& error) {
            Log::takeErrors();
            return error.what();
        }
    }
};

// Starting dice are given once per save and not once per start, while a login day is added for
// each day that passes, whether the game was closed or running.
TEST_F(StartUpTest, AFirstRunReachesHomeAndTheNextOneFindsItsSave) {
    boot();
    EXPECT_EQ(state()["scene"], "MainScene");
    EXPECT_EQ(state()["banner"], true);
    EXPECT_THAT(eventNames(), testing::IsSupersetOf({"appinfor", "UEvent_Login"}));
    EXPECT_EQ(Archive::GetItemCount(ItemId::Die), Tuning::StartingDice());
    const int loginDays = Archive::GetLoginDay();

    // 86400 seconds are one day, so the second start falls on the next login day.
    restart(86400);
    EXPECT_EQ(Archive::GetItemCount(ItemId::Die), Tuning::StartingDice());
    EXPECT_EQ(Archive::GetLoginDay(), loginDays + 1);
    const auto logins = events("UEvent_Login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[0], logins[1]);

    run("clock 86400");
    // The running game has a little over ten seconds to notice that the day has changed.
    wait(10.1);
    EXPECT_EQ(Archive::GetLoginDay(), loginDays + 2);
}

TEST_F(StartUpTest, AdsWaitForFocus) {
    // The focus is lost before the boot, so the start itself happens without it.
    run("focus off");
    boot();
    EXPECT_EQ(state()["banner"], false);
    run("focus on");
    EXPECT_EQ(state()["banner"], true);
}

TEST_F(StartUpTest, AdsStartAtTheFocusGainAfterTheirAdapterTurnsUp) {
    boot();
    Launch& launch = *Launch::instance();
    AdSdkManager::Instance()->destroyNow();
    // The flag is lowered by hand, so finding it raised later proves that the ads were started
    // again after this point.
    launch.isCheckIdfa = false;
    run("focus off");
    run("focus on");
    EXPECT_FALSE(launch.isCheckIdfa);

    SceneObject& services = SceneObject::create("LateAds");
    // The object stays inactive while the component is added, so that the key is already set when
    // the component becomes active.
    services.setActive(false);
    const Ref ads = &services.addComponent<MediationAdManager>();
    ads->app_key_android = "key";
    services.setActive(true);
    run("focus off");
    run("focus on");
    wait(1);
    EXPECT_TRUE(launch.isCheckIdfa);
    EXPECT_TRUE(ads->isInit);
}

TEST_F(StartUpTest, QuittingFollowsTheLossOfFocusAndThePause) {
    boot();
    // The callbacks share ownership of the list, so it lives as long as any of them is still
    // registered, even past the end of the test body.
    const auto calls = std::make_shared<std::vector<std::string>>();
    Launch& launch = *Launch::instance();
    launch.RegisterApplicationFocusAct([calls](bool focused) { calls->push_back(fmt::format("focus {}", focused)); });
    launch.RegisterApplicationPauseAct([calls](bool paused) { calls->push_back(fmt::format("pause {}", paused)); });
    launch.RegisterApplicationQuitAct([calls] { calls->push_back("quit"); });
    // The 600 seconds between the two runs come back as 10 offline minutes. The callbacks belong
    // to the first game's `Launch`, so the list shows how that game ended.
    restart(600);
    EXPECT_THAT(*calls, ElementsAre("focus false", "pause true", "quit"));
    EXPECT_EQ(Archive::GetOfflineMinutes(), 10);
}

TEST_F(StartUpTest, OnceQuittingHasBegunNoWindowAdOrRunStarts) {
    boot();
    Engine::quit();
    EXPECT_FALSE(UIManager::Singleton().Open("SettingWindow", UILayer::HUD1));
    int failures = 0;
    // The failure callback has to run before `ShowRewarded` returns, because the count is checked
    // at once and no frame passes in between.
    AdSdkManager::ShowRewarded(AdSceneId::signIn, {}, [&failures] { ++failures; });
    EXPECT_EQ(failures, 1);
    LogicSceneManager::Singleton().GetCurScene<RunScene>()->PlayGame();
    EXPECT_EQ(state()["playing"], false);
    EXPECT_THAT(eventNames(), Not(Contains("ad_button_click")));
}

TEST_F(StartUpTest, BrokenAssetsAreNamedBeforeTheSaveIsTouched) {
    const std::string design = Assets::read("design.bytes").value();
    const auto startWithAssets = [this](const std::string& folder) {
        device().dataDir = dataDir;
        device().assetsDir = folder;
        return refusal();
    };
    EXPECT_THAT(startWithAssets(""), HasSubstr("\"assets\" is missing"));
    // The data folder exists but holds no design data, which tells a missing file apart from the
    // missing folder above.
    EXPECT_THAT(startWithAssets(dataDir), HasSubstr(dataDir + "/design.bytes is missing"));
    // No save file exists after two refused starts, so the assets were checked before a save was
    // created.
    EXPECT_FALSE(Files::exists(dataDir + "/save.db"));
}

TEST_F(StartUpTest, AHugeCopyInTheUpdateFolderIsNotRead) {
    // `resize_file` needs an existing file, hence the empty one written first. The shift is done
    // in a wide type because 1 << 34, which is 16 GiB, doesn't fit an `int`.
    const std::string updateCopy = dataDir + "/Config/res/design.bytes";
    Files::makeFolders(dataDir + "/Config/res");
    Files::write(updateCopy, "");
    // A file with a hole takes no room on the disk.
    std::filesystem::resize_file(updateCopy, std::uintmax_t(1) << 34);
    boot();
    EXPECT_THAT(Log::takeErrors(), Contains(AllOf(HasSubstr("far larger"), EndsWith("the game's own copy is used"))));
    until("MainWindow");
}

TEST_F(StartUpTest, TheSaveNeedsAFolderWithAName) {
    device().dataDir = "";
    EXPECT_THAT(refusal(), HasSubstr("no home folder"));

    // The arguments are built from strings because `argv` needs writable characters. The count of
    // 3 leaves out the closing null pointer.
    std::string program = "ironlane", option = "--data-dir", empty;
    char* arguments[] = {program.data(), option.data(), empty.data(), nullptr};
    testing::internal::CaptureStderr();
    const std::optional<int> status = readCommandLine("", 3, arguments);
    // A status means that the program should end here, and one other than zero reports failure.
    EXPECT_TRUE(status && *status != 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("empty"));

    // Without $HOME the user database names the home folder; the folder the game starts in never holds the save.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The old value was copied into a string first, since changing the environment may invalidate
    // the pointer that `getenv` returned.
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    // Each `Device` is made while the environment is in the state it stands for: first with no
    // `HOME` at all, then with an empty one. `HOME` is put back before the checks, so a failure
    // there can't leave it blank.
    const Device unset;
    setenv("HOME", "", 1);
    const Device blank;
    setenv("HOME", home.c_str(), 1);
    for (const Device* without : {&unset, &blank}) {
        EXPECT_TRUE(without->dataDir.empty() || without->dataDir.starts_with('/')) << without->dataDir;
        EXPECT_THAT(without->dataDir, testing::AnyOf(testing::IsEmpty(), EndsWith("/.local/share/ironlane")));
    }
}

TEST_F(StartUpTest, ADamagedCopyInTheUpdateFolderGivesWayToTheGamesOwn) {
    const std::string design = Assets::read("design.bytes").value();
    // Exactly one byte is replaced and the size stays the same, so only the content can give the
    // damage away.
    const auto changed = [&design](std::size_t at, char byte) {
        return design.substr(0, at) + byte + design.substr(at + 1);
    };
    const std::pair<const char*, std::string> copies[] = {
        {"cut short", design.substr(0, design.size() / 2)},
        {"empty", ""},
        {"with a table id that isn't one", changed(0, '\x7f')},
        {"with a row count that is negative", changed(8, '\xff')},
        {"with a text that runs past its row", changed(16, '\xff')},
    };
    const std::string updateCopy = dataDir + "/Config/res/design.bytes";
    Files::makeFolders(dataDir + "/Config/res");
    // Each round ends with `quit`, so the next boot has to read the next copy. The trace names the
    // case in any failure.
    for (const auto& [name, bytes] : copies) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Files::write(updateCopy, bytes));
        boot();
        EXPECT_THAT(Log::takeErrors(),
                    Contains(AllOf(StartsWith(updateCopy + " "), EndsWith("; the game's own copy is used"))));
        until("MainWindow");
        EXPECT_TRUE(findDesignFaults(configs()).empty());
        quit();
    }

    // A sound copy is read, and wins.
    const std::string settings("\x00\x08Settings", 10);
    // The length of 10 is two leading bytes plus eight letters. It must be given because the
    // literal starts with a zero byte, which would otherwise end the string at once. The new name
    // is as long as the old one, so nothing after it moves.
    std::string renamed = design;
    renamed.replace(renamed.find(settings), settings.size(), std::string("\x00\x08Settingz", 10));
    Files::write(updateCopy, renamed);
    boot();
    EXPECT_EQ(configs().LanguageSet.GetItem(301)->english(), "Settingz");
}

TEST_F(StartUpTest, ThePlayerIsToldOfASaveThatCannotBeRead) {
    // 4096 letters are no database, yet the game must start with a new save, log exactly one error
    // and tell the player in the chosen language.
    Files::write(dataDir + "/save.db", std::string(4096, 'x'));
    options.locale = "fr";
    boot();
    EXPECT_THAT(Log::takeErrors(), ElementsAre(HasSubstr("starts afresh")));
    wait(3);
    EXPECT_THAT(state()["windows"], testing::Contains("TipsWindow"));
    EXPECT_THAT(text("TipsWindow/tipTxt"), HasSubstr("Sauvegarde illisible"));
}

}  // namespace
}  // namespace ironlane
