#pragma once

#include "screens/bindings/main_item_fly_window_collect.h"
#include "screens/bound_window.h"
#include "screens/item_flight.h"

namespace ironlane {

/// Shows coins, diamonds and dice flying to their counters. It grants nothing.
class ItemFlyWindow final : public BoundWindow<WinResConfig::ItemFlyWindow, MainItemFlyWindowCollect> {
public:
    void HandleMessage(int msgId, const std::any& para) override;

private:
    /// How one kind of item flies.
    struct Style {
        std::string_view iconPage;
        const ui::Button* counter;
        int itemsPerPiece;
        float shortestScatter;  ///< Seconds.
        float longestScatter;   ///< Seconds.
    };

    Style styleOf(int itemId) const;
    void fly(const FlightOrigin& origin, int count, const Style& style);
    void showCount(Vector2 start, int count);
    void launchPiece(const FlightOrigin& origin, const Style& style);
    ui::Panel& spawn(std::string_view component, Vector2 start);
};

}  // namespace ironlane
