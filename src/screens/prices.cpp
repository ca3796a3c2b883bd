/*
 * Compares the saved count of a currency with a price, spending nothing; every currency but coins
 * gets the diamond tip.
 */
#include "screens/prices.h"

#include "data/archive.h"
#include "framework/names/texts.h"
#include "screens/ui_manager_extension.h"

namespace ironlane::Prices {

bool checkAffordable(int currency, int price) {
    if (Archive::GetItemCount(currency) >= price) return true;
    UIManagerExtension::ShowTip(currency == ItemId::Coin ? Text::TooFewCoins : Text::TooFewDiamonds);
    return false;
}

}  // namespace ironlane::Prices
