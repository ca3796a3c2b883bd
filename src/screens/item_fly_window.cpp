#include "screens/item_fly_window.h"
#include "framework/lookup.h"

#include "data/archive.h"
#include "framework/object_timers.h"
#include "platform/math/random.h"

namespace ironlane {
namespace {

constexpr int fewestPieces = 5;
constexpr int mostPieces = 50;
constexpr int countOrder = 10;
constexpr float countSeconds = 1.3f;
constexpr float shortestFlight = 0.5f;  ///< Seconds.
constexpr float longestFlight = 1.1f;   ///< Seconds.
constexpr float counterLinger = 0.6f;   ///< Seconds that a counter stays after its last piece.

}  // namespace

void ItemFlyWindow::OnInit() {
    BoundWindow::OnInit();
    // The screen below may show no counter of its own: without these a reward would fly to a hidden one.
    coins.counter = uis.coinBtn;
    diamonds.counter = uis.diamondBtn;
}

void ItemFlyWindow::HandleMessage(int msgId, const std::any& para) {
    if (const auto* flight = unbox<RewardFlight>(para); flight && msgId == ItemFlyMessage::Rewards) {
        for (const RewardItem& reward : flight->rewards) {
            // The list may hold an item that was not granted (one the table doesn't know): it must not fly as
            // diamonds and take its count off the diamond counter.
            if (reward.itemId == ItemId::Coin || reward.itemId == ItemId::Diamond)
                fly(flight->origin, reward.count, styleOf(reward.itemId));
        }
    } else if (const auto* dice = unbox<DiceFlight>(para); dice && msgId == ItemFlyMessage::Dice) {
        fly(dice->origin, dice->count, {"shaizi", uis.saiziBtn, 1, 0.1f, 0.3f});
    }
}

ItemFlyWindow::Style ItemFlyWindow::styleOf(int itemId) {
    const bool isCoin = itemId == ItemId::Coin;
    return {isCoin ? "coin" : "diamond", isCoin ? uis.coinBtn : uis.diamondBtn, 10, 0.3f, 0.6f,
            isCoin ? &coins : &diamonds};
}

void ItemFlyWindow::fly(const FlightOrigin& origin, int count, const Style& style) {
    showCount(origin.start, count);
    const int pieces = std::clamp(count / style.itemsPerPiece, fewestPieces, mostPieces);
    const int amount = std::max(count, 0);
    if (Tally* tally = style.tally; tally && tally->counter) {
        tally->onItsWay += amount;
        tally->pieces += pieces;
        ObjectTimers::cancel(tally->counter.get());
        showTally(*tally);
        tally->counter->setVisible(true);
    }
    // Each piece brings its share of the count, and the first ones the remainder.
    for (int i = 0; i < pieces; ++i) launchPiece(origin, style, amount / pieces + (i < amount % pieces));
}

void ItemFlyWindow::showTally(const Tally& tally) {
    tally.counter->setText(std::to_string(std::max(Archive::GetItemCount(tally.itemId) - tally.onItsWay, 0)));
}

void ItemFlyWindow::land(Tally& tally, int share) {
    tally.onItsWay = std::max(tally.onItsWay - share, 0);
    if (--tally.pieces > 0) return showTally(tally);
    tally.pieces = tally.onItsWay = 0;
    showTally(tally);
    ui::Button* counter = tally.counter.get();
    ObjectTimers::delayedCall(counter, counterLinger, {counter, [counter] { counter->setVisible(false); }})
        ->setUnscaled();
}

void ItemFlyWindow::showCount(Vector2 start, int count) {
    ui::Panel& caption = spawn("FlyCount", start);
    Lookup::child(caption, "countTxt").setText("+" + std::to_string(count));
    caption.setSortingOrder(countOrder);
    ObjectTimers::delayedCall(&caption, countSeconds, {&caption, &ui::Panel::destroyNow})->setUnscaled();
}

void ItemFlyWindow::launchPiece(const FlightOrigin& origin, const Style& style, int share) {
    ui::Panel& piece = spawn("FlyComponent", origin.start);
    Lookup::controller(piece, "icon").setPage(style.iconPage);

    const Vector2 scatter{Random::range(-origin.spread.x, origin.spread.x),
                          Random::range(-origin.spread.y, origin.spread.y)};
    const Vector2 target = Lookup::child(*style.counter, "icon").centreIn(*uis.root) - piece.size() / 2.0f;
    const float flightSeconds = Random::range(shortestFlight, longestFlight);
    const auto flyHome = [this, &piece, target, flightSeconds, tally = style.tally, share] {
        piece.moveTo(target, flightSeconds).onComplete({this, [this, piece = Ref(&piece), tally, share] {
                                                            if (tally && tally->counter) land(*tally, share);
                                                            if (piece) piece->destroyNow();
                                                        }});
    };
    piece.moveTo(piece.position() + scatter, Random::range(style.shortestScatter, style.longestScatter))
        .onComplete({&piece, flyHome});
}

ui::Panel& ItemFlyWindow::spawn(std::string_view component, Vector2 start) {
    ui::Panel& made = Lookup::page(WinResConfig::ItemFlyWindow.package, component);
    uis.root->addChild(made);
    made.setCentre(uis.root->rootToLocal(start));
    return made;
}

}  // namespace ironlane
