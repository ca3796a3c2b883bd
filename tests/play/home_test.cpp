/*
 * Checks the home screen: its reward box, the presses that may start a race, the popups on arrival
 * and the debug panel. The tests drive the game by taps and commands and read the outcome from the
 * archive, the logged events and the state. Time matters to the box and the popups, so waits and
 * restarts stand between the steps.
 */
#include "data/archive.h"
#include "data/config/tuning.h"
#include "drive/widgets.h"
#include "framework/ui/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/label.h"
#include "platform/ui/paths.h"
#include "play/play_test.h"

namespace ironlane {
namespace {

using testing::Contains;
using testing::Pair;

class HomeScreen : public PlayTest {
protected:
    static constexpr const char* box = "MainWindow/BattlePage/baoxiangBtn";

    void tapBoxWithAds(const std::string& outcome) {
        run("ads " + outcome);
        wait(2);
        tap(box);
        sitThroughAd();
    }

    void takeBoxRewards() {
        until("OpenBaoXiangWindow");
        wait(5);
        tap("OpenBaoXiangWindow/okBtn");
        until("MainWindow");
    }
};

TEST_F(HomeScreen, TheBoxIsFreeOnceAndThenTakesTimeOrAds) {
    boot();
    Archive::SetTotalPassLevelCount(Tuning::HomeBoxLevel());
    Archive::SetSign();
    restart();
    until("MainWindow");
    EXPECT_THAT(events("ad_button_show"), Contains(Contains(Pair("ad_position", "HomeBox"))));
    EXPECT_EQ(page(box, "state"), "free");

    tap(box);
    takeBoxRewards();
    EXPECT_TRUE(events("ad_button_click").empty());
    // One coin event for each draw from the box.
    EXPECT_THAT(events("gt_get_coins"), Contains(Contains(Pair("method", "home_box"))).Times(Tuning::HomeBoxDraws()));
    EXPECT_EQ(page(box, "state"), "coolDown");

    tapBoxWithAds("skip");
    // The skipped ad took nothing off the wait. The 30 seconds of slack cover the time played
    // since the box was opened.
    EXPECT_NEAR(Archive::GetBaoXiangLastTime(), Tuning::HomeBoxHours() * 3600, 30);
    // Rounds up: a wait of 5 hours with 2 taken off by an ad needs three ads, at 0, 2 and 4.
    for (int hours = 0; hours < Tuning::HomeBoxHours(); hours += Tuning::HomeBoxAdHours()) tapBoxWithAds("watch");
    EXPECT_EQ(page(box, "state"), "canGet");
    EXPECT_EQ(top(), "MainWindow");

    tapBoxWithAds("watch");
    takeBoxRewards();
    EXPECT_FALSE(Archive::IsBaoXiangTimeEnd());
}

TEST_F(HomeScreen, ATapOnACounterOrAWordOfItLeavesTheGameAtHome) {
    boot();
    until("MainWindow");
    std::vector<std::string> aims{"MainWindow/coinBtn", "MainWindow/diamondBtn", "MainWindow/BattlePage/levelBar",
                                  "MainWindow/BattlePage/levelBar/barList/@0"};
    // Button titles are left out: their buttons lead elsewhere.
    for (ui::Widget* widget : ui::shownWidgets(*UIManager::Singleton().GetWindow("MainWindow"))) {
        bool onButton = false;
        // Climbs through all parents, since a title can lie several levels deep in its button.
        for (ui::Widget* above = widget->parent(); above; above = above->parent())
            onButton |= above->as<ui::Button>() != nullptr;
        if (widget->as<ui::Label>() && !widget->text().empty() && !onButton) aims.push_back(drive::pathOf(*widget));
    }
    // Four aims are fixed, so a fifth shows that the search found a label.
    ASSERT_GE(aims.size(), 5u);
    for (const std::string& aim : aims) {
        tap(aim);
        wait(0.5);
        EXPECT_FALSE(state()["playing"]) << aim;
        EXPECT_EQ(top(), "MainWindow") << aim;
    }
    // The counterpart: a press beside the counters does start the race, so the checks above mean
    // something.
    run("press 0.5 0.6");
    run("lift");
    EXPECT_TRUE(state()["playing"]);
}

TEST_F(HomeScreen, PopupsThatAreDueTogetherComeOneAfterAnother) {
    boot({{"TotalPassLevelCount", 4}});
    until("SignWindow");
    restart(3600);
    std::vector<std::string> seen;
    // The limit of four ends the loop if a window refuses to close.
    for (wait(1.5); top() != "MainWindow" && seen.size() < 4; wait(3)) {
        EXPECT_THAT(state()["windows"].get<std::vector<std::string>>(),
                    Contains(testing::AnyOf("OfflineRewardWindow", "SignWindow")).Times(1));
        seen.push_back(top());
        tap(top() + "/closeBtn");
    }
    EXPECT_THAT(seen, testing::ElementsAre("OfflineRewardWindow", "SignWindow"));
}

TEST_F(HomeScreen, TheDebugPanelJumpsToTheChosenLevel) {
    boot();
    until("MainWindow");
    EXPECT_FALSE(visible("MainWindow/BattlePage/toLevelBtn"));
    auto& home = *UIManager::Singleton().GetUIObjectByPath("MainWindow/BattlePage")->as<ui::Panel>();
    home.controller("debug")->setFlag(true);
    home.child<ui::ComboBox>("themeComboBox")->setSelectedIndex(1);
    home.child<ui::ComboBox>("levelComboBox")->setSelectedIndex(2);
    tap("MainWindow/BattlePage/toLevelBtn");
    wait(1);
    // The second theme and the third level, counted from 0 in the boxes, make 2 * 100 + 3.
    EXPECT_EQ(state()["level"], 203);
}

}  // namespace
}  // namespace ironlane
