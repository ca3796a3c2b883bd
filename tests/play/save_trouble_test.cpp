/*
 * Checks that trouble with the save or the clock neither loses progress nor locks the player out.
 * One test makes writes fail while coins are earned, then boots again to see what was kept; the
 * other stores times from a clock set four years ahead and turns it back.
 */
#include "data/archive.h"
#include "data/config/tuning.h"
#include "data/table_extension.h"
#include "framework/names/texts.h"
#include "platform/device/wall_clock.h"
#include "play/rewards_test.h"

namespace ironlane {
namespace {

using testing::Contains;
using testing::Not;

class SaveTrouble : public RewardsTest {
protected:
    // Other tips share this window, so the text is compared too. The window is looked for first
    // because asking for the text of an absent one is a failed command, which would end the test.
    bool told() {
        const Json now = state();
        return std::ranges::count(now["windows"], "TipsWindow") > 0 &&
               text("TipsWindow/tipTxt") == TableExtension::GetLanguageText(Text::UnwritableSave);
    }

    /// A change that the player makes, which the game saves in that frame.
    void earn(int coins) {
        Archive::AddCoin(coins);
        wait(0.05);
    }
};

TEST_F(SaveTrouble, AFullDiskIsToldAtOnceAndAgainAMinuteLaterAndEverythingIsSavedOnceItClears) {
    bootAtHome();
    const int coins = Archive::GetCoin();
    run("storage fail on");
    earn(10);
    EXPECT_TRUE(told());
    // Error lines that nobody takes would fail the test.
    Log::takeErrors();

    wait(8);
    earn(20);
    EXPECT_FALSE(told()) << "told again within the minute";
    // With the 8 seconds before, this puts more than a minute between the first tip and the next
    // failure.
    wait(60);
    earn(30);
    EXPECT_TRUE(told());
    EXPECT_THAT(Log::takeErrors(), Contains(testing::HasSubstr("cannot save")));

    run("storage fail off");
    wait(8);
    earn(40);
    EXPECT_FALSE(told());
    const int writes = run("storage")["writes"];
    run("storage kill 1000");
    EXPECT_EQ(run("storage")["writes"], writes);
    quit();
    boot();
    // 10 + 20 + 30 + 40: what was earned while writes failed is in the save too.
    EXPECT_EQ(Archive::GetCoin(), coins + 100);
}

TEST_F(SaveTrouble, AClockThatRanYearsAheadLocksNothing) {
    // Played in 2030, then started again at the right date.
    run(fmt::format("clock {}", 4 * 365 * day));
    bootAtHome();
    Archive::ResetBaoXiangEndTime();
    Archive::UpdateLimitTimeRefreshLastTime();
    const int lastDay = Archive::GetLastDayNum();
    quit();
    // `clock` moves the time by an amount, so the negative one undoes the first. The game has to
    // be ended before, so that it starts on stored times that lie in the future.
    run(fmt::format("clock {}", -4 * 365 * day));
    bootAtHome();
    ASSERT_LT(WallClock::now(), startInstant + day);

    const int boxWait = Archive::GetBaoXiangLastTime();
    // An end time taken as stored would give a wait of about four years.
    EXPECT_GT(boxWait, 0);
    EXPECT_LE(boxWait, Tuning::HomeBoxHours() * 3600);
    // Holds when the time passed since the last refresh isn't negative.
    EXPECT_LE(Tuning::OfferRefreshSeconds() - Archive::GetLimitTimeRefreshLastPassTime(),
              Tuning::OfferRefreshSeconds());
    EXPECT_LT(Archive::GetLastDayNum(), lastDay);

    const int loginDays = Archive::GetLoginDay();
    run(fmt::format("clock {}", day));
    wait(10.1);
    EXPECT_EQ(Archive::GetLoginDay(), loginDays + 1) << "the next real day is a new one";
}

}  // namespace
}  // namespace ironlane
