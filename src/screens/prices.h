#pragma once

namespace ironlane::Prices {

inline constexpr int tooFewCoinsText = 1201;
inline constexpr int tooFewDiamondsText = 1203;

/// Whether the player has `price` of the currency, coins or diamonds. If not, a tip says so.
bool checkAffordable(int currency, int price);

}  // namespace ironlane::Prices
