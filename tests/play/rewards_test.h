#pragma once

#include <fmt/core.h>

#include "data/archive.h"
#include "drive/widgets.h"
#include "play/play_test.h"
#include "support/design_rows.h"

namespace ironlane {

/// A player on the home screen who has passed enough levels for every daily gift, and too few for any guide.
class RewardsTest : public PlayTest {
protected:
    static constexpr int day = 24 * 3600;

    /// Boots, and puts away the sign-in that greets the player.
    void bootAtHome(std::map<std::string, Json> storedValues = {}) {
        storedValues.emplace("TotalPassLevelCount", 6);
        boot(storedValues);
        dismissPopups();
    }

    void dismissPopups() {
        for (int tries = 0; tries < 4; ++tries) {
            wait(0.7);
            if (top() == "MainWindow") return;
            back();
        }
        until("MainWindow", 1);
    }

    void openFromHome(const std::string& button, const std::string& window) {
        until("MainWindow");
        tap("MainWindow/BattlePage/" + button);
        until(window);
    }

    /// A tap, and a second finger whose click reaches the same button although it is on its way out.
    void doubleTap(const std::string& path) {
        const Ref<ui::Widget> button = drive::widgetAt(path);
        tap(path);
        if (button) button->click();
    }

    /// Reward row `n` gives exactly `n` coins, so a sum tells which rows were paid.
    static void rewardCoinsOnly(const IntList& amounts) {
        std::vector<std::pair<int, Columns>> rows;
        for (const int amount : amounts)
            rows.push_back({amount, {{"itemId", ItemId::Coin}, {"count", IntList{amount, amount}}}});
        setRows(configs().RewardItemSet, rows);
    }

    /// The coins that the player has gained since this was last asked.
    int coinsGained() {
        const int before = std::exchange(knownCoins, Archive::GetCoin());
        return knownCoins - before;
    }

private:
    int knownCoins = 0;
};

}  // namespace ironlane
