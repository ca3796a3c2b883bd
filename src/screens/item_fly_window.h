#pragma once

#include "data/config/fixed_ids.h"
#include "screens/bindings/main_item_fly_window_collect.h"
#include "screens/bound_window.h"
#include "screens/item_flight.h"

namespace ironlane {

/// Shows coins, diamonds and dice flying to their counters. It grants nothing.
class ItemFlyWindow final : public BoundWindow<WinResConfig::ItemFlyWindow, MainItemFlyWindowCollect> {
public:
    void HandleMessage(int msgId, const std::any& para) override;

private:
    /// A counter of this window that stands in for the screen's own while pieces head for it, since the screen
    /// below may have none. It counts up as they land.
    struct Tally {
        int itemId;
        Ref<ui::Button> counter;
        int onItsWay = 0;  ///< Of the item's count.
        int pieces = 0;    ///< In flight.
    };

    /// How one kind of item flies.
    struct Style {
        std::string_view iconPage;
        ui::Button* counter;
        int itemsPerPiece;
        float shortestScatter;   ///< Seconds.
        float longestScatter;    ///< Seconds.
        Tally* tally = nullptr;  ///< Null for dice, whose counter every screen that rolls them shows.
    };

    void OnInit() override;
    /// Puts the counters where the home screen has its own, or under the title of a window that lies there.
    void placeCounters();
    /// In units of the UI root.
    std::vector<Rect> titlesOnScreen() const;
    Style styleOf(int itemId);
    void fly(const FlightOrigin& origin, int count, const Style& style);
    void showCount(Vector2 start, int count);
    void launchPiece(const FlightOrigin& origin, const Style& style, int share);
    void showTally(const Tally& tally);
    void land(Tally& tally, int share);
    ui::Panel& spawn(std::string_view component, Vector2 start);

    Tally coins{ItemId::Coin, {}};
    Tally diamonds{ItemId::Diamond, {}};
};

}  // namespace ironlane
