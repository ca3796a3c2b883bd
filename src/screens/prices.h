#pragma once

namespace ironlane::Prices {

/// Whether the player has `price` of the currency, coins or diamonds. If not, a tip says so.
bool checkAffordable(int currency, int price);

}  // namespace ironlane::Prices
