/*
 * Checks how rewards are granted, drawn and shown. Coins and diamonds fly to a counter, other
 * known items open a window with the whole list, and boxes get their own windows. Those windows
 * are replaced by recorders, so the tests read the list that was sent to them, while the flying
 * pieces are the real ones and are counted on screen. The archive changes at once, whatever the
 * display still has to catch up with.
 */
#include <set>

#include "platform/scene/game_time.h"
#include "screens/item_fly_window.h"
#include "screens/ui_manager_extension.h"
#include "support/design_rows.h"
#include "support/screens_test.h"

namespace ironlane {
namespace {

using namespace UIManagerExtension;
using testing::ElementsAre;

// No item has this id, so it stands for a faulty entry in a reward list.
constexpr int unknownItem = 999;

class Rewards : public ScreensTest {
protected:
    Rewards() {
        windows().ReqisterWindowType<ItemFlyWindow>("Main", true, true);
        recordWindows<WinResConfig::RewardWindow, WinResConfig::OpenBaoXiangWindow,
                      WinResConfig::DaFuWengBaoXiangWindow>();
    }

    // A piece is a panel with an `icon` controller that is set to the wanted page. Other children
    // of the window, such as the counters, are passed over.
    static std::vector<ui::Panel*> pieces(std::string_view icon) {
        std::vector<ui::Panel*> found;
        for (ui::Widget* child : windows().GetWindow("ItemFlyWindow")->contentPane()->children()) {
            auto* piece = child->as<ui::Panel>();
            if (piece && piece->controller("icon") && piece->controller("icon")->page() == icon) found.push_back(piece);
        }
        return found;
    }
};

TEST_F(Rewards, CoinsAreGrantedAtOnceAndFlyInFiveToFiftyPieces) {
    // The results fit a tenth of the count, rounded down and held between 5 and 50: 7 gives 0 and
    // is raised to 5, 129 gives 12, and 1000 gives 100 and is cut to 50.
    for (const auto& [count, expected] : {std::pair{7, 5u}, {129, 12u}, {1000, 50u}}) {
        const int before = Archive::GetCoin();
        ShowRewards(ItemId::Coin, count, nullptr, "");
        EXPECT_EQ(Archive::GetCoin(), before + count);
        EXPECT_EQ(pieces("coin").size(), expected);
        // The pieces land before the next round, so they aren't counted twice.
        runSeconds(2);
    }
    EXPECT_FALSE(windows().IsOpen("RewardWindow"));
}

TEST_F(Rewards, PiecesReachTheirCounterAndLeaveNothingBehindEvenInAPausedGame) {
    Time::setScale(0);
    ShowRewards(ItemId::Diamond, 1, nullptr, "");
    windows().SendMessage("ItemFlyWindow", ItemFlyMessage::Dice, DiceFlight{{{100, 100}}, 8});
    EXPECT_EQ(pieces("shaizi").size(), 8u);
    // The window must not catch touches, even over its own counter.
    EXPECT_EQ(ui::screen().hitTest(widget("ItemFlyWindow/diamondBtn").centreInRoot()), nullptr);

    // The reference turns false once the piece is destroyed, so `lastSeen` keeps its last position
    // before that.
    const Ref piece = pieces("diamond").front();
    Vector2 lastSeen;
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame, runFrames()) {
        if (piece) lastSeen = piece->centreInRoot();
    }
    EXPECT_LT(glm::distance(lastSeen, widget("ItemFlyWindow/diamondBtn/icon").centreInRoot()), 5);
    // Only the window's own three children remain, so the diamond and all eight dice are gone.
    EXPECT_EQ(windows().GetWindow("ItemFlyWindow")->contentPane()->childCount(), 3);
}

TEST_F(Rewards, TheirCounterShowsWhileThePiecesFlyAndCountsUpAsTheyLand) {
    // Adding the difference brings the balance to exactly 40, whatever it was before.
    Archive::AddCoin(40 - Archive::GetCoin());
    ShowRewards(ItemId::Coin, 100, nullptr, "");
    // The second reward comes while the first is in the air. The counter has to start from the old
    // 40 and end at 40 + 100 + 30 = 170.
    ShowRewards(ItemId::Coin, 30, nullptr, "");
    const ui::Widget& coins = widget("ItemFlyWindow/coinBtn");
    std::vector<int> shown;
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame, runFrames()) {
        ASSERT_TRUE(coins.visible());
        // Only changes are recorded, so more than five entries mean that the number climbs in
        // steps instead of jumping.
        if (shown.empty() || std::stoi(coins.text()) != shown.back()) shown.push_back(std::stoi(coins.text()));
    }
    EXPECT_EQ(shown.front(), 40);
    EXPECT_EQ(shown.back(), 170);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GT(shown.size(), 5u);
    runSeconds(1);
    EXPECT_FALSE(coins.visible());
    EXPECT_FALSE(widget("ItemFlyWindow/diamondBtn").visible());
}

TEST_F(Rewards, AnUnknownItemBesideCoinsFliesNowhere) {
    // With some diamonds in the account, an unknown item wrongly treated as diamonds would show in
    // the balance or the counter.
    Archive::AddDiamond(20);
    ShowRewards(RewardList{{ItemId::Coin, 5}, {unknownItem, 3}}, nullptr, "");
    EXPECT_EQ(pieces("coin").size(), 5u);
    EXPECT_THAT(pieces("diamond"), testing::IsEmpty());
    EXPECT_FALSE(widget("ItemFlyWindow/diamondBtn").visible());
    EXPECT_EQ(Archive::GetDiamond(), 20);
}

TEST_F(Rewards, OtherItemsOpenTheRewardWindowWithTheWholeList) {
    const RewardList mixed{{ItemId::Coin, 5}, {ItemId::Die, 2}, {unknownItem, 1}};
    // One item that can't fly sends the whole list to the window, coins and unknown item included,
    // but the unknown one isn't granted.
    ShowRewards(mixed, nullptr, "");
    EXPECT_EQ(sentTo<RewardList>("RewardWindow"), mixed);
    EXPECT_EQ(Archive::GetItemCount(ItemId::Die), 2);
    EXPECT_EQ(Archive::GetItemCount(unknownItem), 0);

    const RewardList coins{{ItemId::Coin, 9}};
    // The last argument asks for the window even for coins alone, and then nothing flies.
    ShowRewards(coins, nullptr, "", true);
    EXPECT_EQ(sentTo<RewardList>("RewardWindow"), coins);
    EXPECT_FALSE(windows().IsOpen("ItemFlyWindow"));
}

TEST_F(Rewards, CountsAreDrawnBelowTheUpperBoundAndUnknownItemsDropped) {
    // The upper bound is left out, so {3, 5} gives 3 or 4. Equal bounds, as in {100, 100}, give
    // that number itself.
    setRows(configs().RewardItemSet, {{1, {{"itemId", ItemId::Coin}, {"count", IntList{100, 100}}}},
                                      {2, {{"itemId", unknownItem}, {"count", IntList{1, 2}}}},
                                      {3, {{"itemId", ItemId::Die}, {"count", IntList{3, 5}}}}});
    std::set<int> dice;
    // With even chances, forty draws all but rule out that one of the two values never appears.
    for (int i = 0; i < 40; ++i) {
        const RewardList drawn = drawRewards(rewardRows({1, 2, 3}));
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].count, 100);
        dice.insert(drawn[1].count);
    }
    EXPECT_THAT(dice, ElementsAre(3, 4));
    // Asking for five out of three rows gives each row once, without repeats.
    EXPECT_THAT(pickRewardRows({1, 2, 3}, 5), testing::UnorderedElementsAreArray(rewardRows({1, 2, 3})));
}

TEST_F(Rewards, ABoxMergesItsEntriesOnlyAboveNine) {
    // Nine entries, one die and eight times ten coins, are the most that stay unmerged.
    RewardList rewards(9, {ItemId::Coin, 10});
    rewards[0] = {ItemId::Die, 1};
    ShowRewardsUseBaoXiang(rewards, "", [] {});
    EXPECT_EQ(sentTo<BoxRewards>("OpenBaoXiangWindow").rewards, rewards);
    EXPECT_TRUE(sentTo<BoxRewards>("OpenBaoXiangWindow").againCall);

    // The tenth entry brings on the merge: 1 + 2 = 3 dice and 8 * 10 = 80 coins, in the order in
    // which the items first appear. Both boxes granted their 80 coins, hence 160 below.
    rewards.push_back({ItemId::Die, 2});
    ShowDaFuWengRewardsBaoXiang(rewards, "");
    EXPECT_THAT(sentTo<RewardList>("DaFuWengBaoXiangWindow"),
                ElementsAre(RewardItem{ItemId::Die, 3}, RewardItem{ItemId::Coin, 80}));
    EXPECT_EQ(Archive::GetCoin(), 160);
}

// 3661 seconds are one hour, one minute and one second. 360000 seconds are 100 hours, which need a
// third digit and don't wrap into days.
TEST(FormatTime, PadsEachFieldAndNeitherGoesNegativeNorCapsHours) {
    EXPECT_EQ(FormatTime(-5), "00:00:00");
    EXPECT_EQ(FormatTime(3661), "01:01:01");
    EXPECT_EQ(FormatTime(360000), "100:00:00");
}

}  // namespace
}  // namespace ironlane
