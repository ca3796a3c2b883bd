/*
 * Plays a treasure box's opening as a chain of timers on the root. The box's own transition runs
 * first, then each reward known to the item table gets a cell in the list and a timer of its own.
 * When that timer fires, a prize is made at the box's mouth, flies to its cell and swells on the
 * way. As the timers belong to the root, cancelling those stops whatever has not yet happened.
 */
#include "screens/box_opening.h"
#include "framework/lookup.h"

#include "framework/object_timers.h"
#include "platform/ui/packages.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {
namespace {

constexpr int boxSortingOrder = 10;
constexpr float mouthDepth = 40;  ///< UI units from the box's position down to where a reward starts.
constexpr float peakScale = 1.7f;

constexpr float openSeconds = 1.75f;
constexpr float secondsBetweenRewards = 0.4f;
constexpr float flightSeconds = 0.7f;
constexpr float growSeconds = 0.4f;
constexpr float shrinkSeconds = 0.2f;

/// Holds the rewards that have left the box.
ui::Panel& prizeLayer(const ui::Panel& root) {
    return Lookup::child<ui::Panel>(root, "prizes");
}

void popReward(ui::Panel& root, ui::Panel& box, const ui::Widget& cell, RewardItem reward) {
    Lookup::transition(box, "popReward").play();

    ui::Panel& prize = Lookup::page("Main", "CommonReward3");
    UIManagerExtension::SetItemInfo(prize, reward.itemId, reward.count);
    prizeLayer(root).addChild(prize);
    // With a prize 120 wide, the start lies 60 to the left of the box's position and 40 below it.
    const Vector2 start = box.positionIn(root) + Vector2(-prize.width() / 2, mouthDepth);
    prize.setPosition(start);
    prize.setScale(0);

    const Handler<float> scale{&prize, [&prize](float value) { prize.setScale(value); }};
    ObjectTimers::value(&root, start, cell.positionIn(root), flightSeconds, {&prize, &ui::Widget::setPosition})
        ->setEase(Ease::OutQuad);
    // Two tweens in a row: 0 to 1.7 in 0.4 s, then back to 1 in 0.2 s. The prize thus has its
    // final size after 0.6 s, just before the flight ends at 0.7 s.
    ObjectTimers::value(&root, 0, peakScale, growSeconds, scale)->onComplete([&root, scale] {
        ObjectTimers::value(&root, peakScale, 1, shrinkSeconds, scale);
    });
}

}  // namespace

void playBoxOpening(ui::Panel& root, ui::Panel& box, ui::List& itemList, const RewardList& rewards) {
    // Comes before the clearing, because pending timers hold references to the cells and prizes
    // that go next.
    ObjectTimers::cancel(&root);
    itemList.clearCells();
    for (ui::Widget* prize : prizeLayer(root).children()) prize->destroyNow();

    box.setSortingOrder(boxSortingOrder);
    Lookup::transition(box, "open").play();
    // The box and the cells live as long as the root, which owns the timers.
    ObjectTimers::delayedCall(&root, openSeconds, [&root, &box, &itemList, rewards] {
        float delay = 0;
        for (const RewardItem reward : rewards) {
            // An unknown item takes neither a cell nor a delay, so it leaves no gap in the row or
            // the rhythm.
            if (!configs().itemSet.GetItem(reward.itemId)) continue;
            const ui::Panel& cell = itemList.addCell();
            ObjectTimers::delayedCall(&root, delay,
                                      [&root, &box, &cell, reward] { popReward(root, box, cell, reward); });
            // Three known rewards leave at 0, 0.4 and 0.8 s after the box is open, so the third
            // starts 2.55 s into the show.
            delay += secondsBetweenRewards;
        }
    });
}

}  // namespace ironlane
