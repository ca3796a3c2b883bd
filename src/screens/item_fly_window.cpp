#include "screens/item_fly_window.h"
#include "framework/lookup.h"

#include "data/archive.h"
#include "framework/object_timers.h"
#include "framework/ui/ui_manager.h"
#include "platform/math/random.h"
#include "platform/ui/paths.h"

namespace ironlane {
namespace {

constexpr int fewestPieces = 5;
constexpr int mostPieces = 50;
constexpr int countOrder = 10;
constexpr float countSeconds = 1.3f;
constexpr float shortestFlight = 0.5f;  ///< Seconds.
constexpr float longestFlight = 1.1f;   ///< Seconds.
constexpr float counterLinger = 0.6f;   ///< Seconds that a counter stays after its last piece.
constexpr float underTitle = 10;        ///< Units between a title and the counters below it.
/// The strips that carry a window's title or a list's heading.
constexpr std::array<std::string_view, 3> titleStrips{"ribbon", "header", "titleBtn"};

bool overlap(const Rect& one, const Rect& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

/// What the panels above it leave of it; its height is 0 or less when nothing shows.
Rect shownPart(const ui::Widget& widget) {
    Rect shown = widget.boundsInRoot();
    for (const ui::Panel* above = widget.parent(); above; above = above->parent()) {
        if (!above->isClipping()) continue;
        const Rect cut = above->boundsInRoot();
        const float left = std::max(shown.x, cut.x), top = std::max(shown.y, cut.y);
        shown = {left, top, std::min(shown.x + shown.width, cut.x + cut.width) - left,
                 std::min(shown.y + shown.height, cut.y + cut.height) - top};
    }
    return shown;
}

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

std::vector<Rect> ItemFlyWindow::titlesOnScreen() const {
    std::vector<Rect> titles;
    for (BaseWindow* window : UIManager::Singleton().GetOpenWindows()) {
        if (window == this) continue;
        for (const ui::Widget* widget : ui::shownWidgets(*window)) {
            if (std::ranges::find(titleStrips, widget->name()) == titleStrips.end()) continue;
            if (const Rect title = shownPart(*widget); title.width > 0 && title.height > 0) titles.push_back(title);
        }
    }
    return titles;
}

void ItemFlyWindow::placeCounters() {
    // Pieces on their way keep the target that they set out for.
    if (coins.pieces > 0 || diamonds.pieces > 0) return;
    const std::array counters{uis.coinBtn.get(), uis.diamondBtn.get()};
    for (ui::Button* counter : counters) counter->setShift({});
    const std::vector<Rect> titles = titlesOnScreen();
    const auto coveredTitle = [&](float drop) {
        return std::ranges::find_if(titles, [&](const Rect& title) {
            return std::ranges::any_of(counters, [&](const ui::Button* counter) {
                Rect place = counter->boundsInRoot();
                place.y += drop;
                return overlap(place, title);
            });
        });
    };
    // Each step goes below a title that the counters would cover, so it ends within as many steps as there are titles.
    const float top = counters.front()->boundsInRoot().y;
    float drop = 0;
    for (auto title = coveredTitle(drop); title != titles.end(); title = coveredTitle(drop))
        drop = title->y + title->height + underTitle - top;
    for (ui::Button* counter : counters) counter->setShift({0, drop});
}

void ItemFlyWindow::fly(const FlightOrigin& origin, int count, const Style& style) {
    if (style.tally) placeCounters();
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
