/*
 * Sends random input to the game from a fresh, a middle and a late save, and stops at the first
 * failure. Stretches of input alternate with a way back home and an occasional restart after a
 * random time away.
 */
#include "play/soak_test.h"

namespace ironlane {
namespace {

class Monkey : public SoakTest {
protected:
    void playFrom(const Save& save) {
        constexpr int stretch = 150;
        options.width = 270;
        options.height = 585;
        boot(save);
        // Actions spent on the way home use up the budget too. If they took none, a budget of 400
        // would start stretches at 0, 150 and 300.
        for (int actions = 0; actions < rounds(400, 3400) && !HasFailure(); actions += stretch) {
            playWithHelp(stretch);
            run("shot " + dataDir + "/shot.png");
            actions += findWayHome();
            if (random.range(0, 5) == 0) restart(random.range(0, day));
        }
    }

private:
    /// The monkey alone seldom wins, and so would seldom see what follows a win.
    void playWithHelp(int actions) {
        constexpr int burst = 10;
        for (int done = 0; done < actions; done += burst) {
            monkey(burst);
            const std::string window = top();
            const bool isSideMode = window == "BossMainWindow" || window == "OneLifePassWindow";
            if (isSideMode || (window == "BattleWindow" && random.range(0, 3) == 0)) run("autoplay 90");
        }
    }
};

TEST_F(Monkey, BreaksNothingInAFreshGame) {
    playFrom({});
}

TEST_F(Monkey, BreaksNothingInMidGame) {
    playFrom(midGameSave());
}

TEST_F(Monkey, BreaksNothingLateInTheGame) {
    playFrom(lateGameSave());
}

}  // namespace
}  // namespace ironlane
