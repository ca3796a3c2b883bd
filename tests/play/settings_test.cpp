/*
 * Covers the settings switches, the rating prompt, the update offer, web pages and the privacy
 * notices. Most tests open a window, answer it in one way, then check what was stored or which
 * window is on top. Where a window asks for an answer, `back` is often sent first to show that it
 * can't be dodged. `Rating` plays real races, because its prompt comes between a won level and the
 * end window.
 */
#include <set>

#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "play/rewards_test.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"
#include "support/loopback_server.h"

namespace ironlane {
namespace {

using Settings = PlayTest;
using Notices = PlayTest;

TEST_F(Settings, EachSwitchSurvivesARestartOnItsOwn) {
    const StringList buttons{"musicToggleBtn", "soundToggleBtn", "vibrationToggleBtn"};
    const auto openSwitches = [&] {
        tap("MainWindow/setBtn");
        until("SettingWindow");
        StringList pages;
        for (const std::string& button : buttons) pages.push_back(page("SettingWindow/" + button, "toggle"));
        return pages;
    };

    boot();
    StringList expected(buttons.size(), "on");
    // Each round switches one more off and restarts, so round 2 has to find off, on, on. That
    // catches a switch that is lost and one that changes another.
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        EXPECT_EQ(openSwitches(), expected);
        tap("SettingWindow/" + buttons[index]);
        expected[index] = "off";
        restart();
    }
    EXPECT_EQ(openSwitches(), expected);
    EXPECT_EQ(text("SettingWindow/ABTTxt"), "ABT:default");

    // Music was off and is now on. The flags are stored the other way round: 0 is on and 1 is off.
    tap("SettingWindow/musicToggleBtn");
    EXPECT_EQ(stored("MusicFlag"), 0);
    EXPECT_GT(state()["musicVolume"], 0);
    run("press 0.5 0.05");
    run("lift");
    EXPECT_EQ(top(), "MainWindow");
}

TEST_F(Settings, AnAdLeavesEachTuneAsLoudAsItWas) {
    boot();
    for (const int tune : {Sound::HomeMusic, Sound::RunMusic}) {
        wait(3);
        ResHelper::PlayBGM(tune);
        // Measured for each tune, so that a volume carried over from the other one would show.
        const Json volume = state()["musicVolume"];
        AdSdkManager::ShowRewarded("HomeBox", {});
        EXPECT_EQ(state()["musicVolume"], 0);
        sitThroughAd();
        EXPECT_EQ(state()["musicVolume"], volume);
    }
}

TEST_F(Settings, OnlyALikeIsRememberedAndLeadsToTheStore) {
    boot();
    int closings = 0;
    // The dislike comes first, because a like stays remembered and `RateLike` could no longer be
    // false.
    for (const bool likes : {false, true}) {
        UIManagerExtension::OpenRate([&closings] { ++closings; });
        until("RateWindow");
        // Going back must not close the prompt; the tap after it would fail.
        back();
        tap(likes ? "RateWindow/likeBtn" : "RateWindow/dislikeBtn");
        EXPECT_EQ(top(), likes ? "FullScreenLoadingWindow" : "MainWindow");
        EXPECT_EQ(Archive::RateLike(), likes);
        until("MainWindow");
    }
    EXPECT_EQ(closings, 2);
}

/// A player who has seen every guide, so that nothing but the rating prompt can come before the end window, and
/// whose car wins the first level against the rivals of any later one.
class Rating : public RewardsTest {
protected:
    void bootReadyToRace() {
        bootAtHome({{"guide_onelifepass", 1},
                    {"guide_bossopen", 1},
                    {"guide_dafuwengopen", 1},
                    {"guide_dafuwengshaizi", 1},
                    {"guide_bianqiang", 1},
                    {"havacar_108", 1},
                    {"selectCar", 108},
                    {"car_level_108", 19},
                    {"car_gl_level_108", 5}});
    }

    /// Races the first level, as if that many levels had been passed before it.
    std::string finishAfter(int passedLevels) {
        // Both values are written to the save, and the restart makes the game start from them.
        // Index 0 keeps the race on the first level, whatever number of passed levels is claimed.
        run(fmt::format("set int TotalPassLevelCount {}", passedLevels));
        run("set int levelIndexInTheme 0");
        restart();
        dismissPopups();
        return run("autoplay 90")["top"];
    }
};

TEST_F(Rating, ComesAtTheEndOfItsLevelsUntilThePlayerLikesTheGame) {
    bootReadyToRace();
    // The prompt is due when the level that was won, counted from 1, is one of these.
    const IntList levels = Tuning::RatingLevels();
    // The rounds below read the first two entries.
    ASSERT_GE(levels.size(), 2u);
    // The level won is `passedLevels` + 1. If the levels were 5 and 20, the rounds would win
    // levels 5, 6, 20 and 5: due, not due, due again after a dislike, and no longer due after the
    // like. The level after the first entry must not be in the list itself.
    const struct {
        int passedLevels;
        std::string answer;  ///< Empty when the prompt is not due.
    } rounds[]{{levels[0] - 1, "dislikeBtn"}, {levels[0], ""}, {levels[1] - 1, "likeBtn"}, {levels[0] - 1, ""}};

    for (const auto& [passedLevels, answer] : rounds) {
        SCOPED_TRACE(passedLevels);
        ASSERT_EQ(finishAfter(passedLevels), answer.empty() ? "EndWindow" : "RateWindow");
        if (!answer.empty()) {
            back();
            tap("RateWindow/" + answer);
            EXPECT_EQ(Archive::RateLike(), answer == "likeBtn");
        }
        until("EndWindow");
    }
}

TEST_F(Settings, ANewerVersionOffersItsStorePage) {
    boot();
    // Refusing goes first, while no address has been opened yet.
    for (const bool accepts : {false, true}) {
        run(R"(remote {"version":"99.0.0","url":"https://store.example/ironlane"})");
        until("VersionUpdateWindow");
        back();
        tap(accepts ? "VersionUpdateWindow/okBtn" : "VersionUpdateWindow/closeBtn");
        until("MainWindow");
        EXPECT_EQ(state()["openedUrl"], accepts ? "https://store.example/ironlane" : "");
    }
}

TEST_F(Notices, AWebPageFillsItsPlaceAndGoesWithItsWindow) {
    // Echoes the path, so the text shows which page was loaded and a leftover from the first round
    // would be noticed.
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        return LoopbackServer::Response{"<p>This is " + request.path + "</p>"};
    });
    boot();
    for (const std::string path : {"/first", "/second"}) {
        UIManagerExtension::OpenUrl(server.url(path));
        until("OpenUrlWindow");
        // The page comes over a real connection, so this waits for the load itself and not for a
        // span of game time.
        runUntilReal([&] { return page("WebPage", "state") == "loaded"; });
        EXPECT_EQ(text("WebPage/bodyTxt"), "This is " + path);
        const Json place = run("ui OpenUrlWindow/pageGraph")["rect"];
        for (int side = 0; side < 4; ++side) EXPECT_NEAR(run("ui WebPage")["rect"][side], place[side], 0.003);

        tap("OpenUrlWindow/closeBtn");
        until("MainWindow");
        // Asks the driver directly, because the command is meant to fail here and `run` would end
        // the test.
        EXPECT_EQ(driver().run("ui WebPage")["ok"], false);
    }
}

TEST_F(Notices, ThePrivacyMenuLeadsToFiveDifferentPagesInThePlayersLanguage) {
    // Has to be set before the boot, which is the first command.
    options.locale = "ja";
    boot();
    run("open YinSiWindow");
    std::set<std::string> pages;
    for (const std::string button : {"yszcBtn", "yhxyBtn", "thirdsdkBtn", "xtqxBtn", "grxxsjBtn"}) {
        until("YinSiWindow");
        tap("YinSiWindow/" + button);
        wait(0.5);
        EXPECT_EQ(page("WebPage", "state"), "loaded") << button;
        // The ideographic full stop rules out an English page.
        EXPECT_THAT(text("WebPage/bodyTxt"), testing::HasSubstr("。")) << button;
        // A set drops duplicates, so five entries at the end mean five different texts.
        pages.insert(text("WebPage/bodyTxt"));
        back();
    }
    EXPECT_EQ(pages.size(), 5u);

    tap("YinSiWindow/selfInfoBtn");
    until("SelfInfoQueryWindow");
    EXPECT_EQ(text("SelfInfoQueryWindow/gameNameTxt"), "游戏名称:   Ironlane");
}

TEST_F(Notices, TheTrackingNoticeClosesByItselfAndCountsAsSeenHoweverItCloses) {
    boot();
    run("open IDFAWindow");
    // The notice has to outlast 3.8 seconds and a `back`, then go within the next 0.4.
    wait(3.8);
    back();
    EXPECT_EQ(top(), "IDFAWindow");
    EXPECT_TRUE(Archive::NeedTipsIDFA());
    until("MainWindow", 0.4);
    EXPECT_FALSE(Archive::NeedTipsIDFA());

    // Makes the notice unseen again, so that the second way of closing is tested on its own.
    run("set int NeedTipsIDFA 1");
    run("open IDFAWindow");
    UIManager::Singleton().Close("IDFAWindow");
    EXPECT_FALSE(Archive::NeedTipsIDFA());
}

TEST_F(Notices, OnlyAgreeingStoresTheConsent) {
    const std::string gate = "YouHuiYSZCTongYiWindow";
    const auto openGate = [&] {
        run("open " + gate);
        until(gate);
    };

    boot();
    openGate();
    tap(gate + "/butongyiBtn");
    EXPECT_TRUE(state()["quitRequested"]);
    restart();
    openGate();
    back();
    // Neither refusing nor going back has stored anything, not even a 0.
    EXPECT_EQ(stored("yszcty"), nullptr);

    openGate();
    tap(gate + "/tongyiBtn");
    EXPECT_EQ(stored("yszcty"), 1);
    until("MainWindow");
}

}  // namespace
}  // namespace ironlane
