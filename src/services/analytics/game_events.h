#pragma once

#include "platform/sdk/event_params.h"

/// The analytics events that many screens send.
namespace ironlane::GameEvents {

/// The level that the player is on, counted from 1.
int mapLevel();
/// Sends the event with "map_level" ahead of the given parameters.
void log(std::string_view name, const EventParams& parameters = {});

/// An event about an ad; `type` is "rv" or "inter".
void ad(std::string_view name, std::string_view placement, std::string_view type);
/// "ad_button_show": a rewarded ad is on offer.
void adOffered(std::string_view placement);
/// "gt_all_button_click".
void buttonClicked(std::string_view buttonName);
/// "gt_get_coins" and "gt_cost_coins", once the archive holds the new count. `method` says why.
void itemsGained(int itemId, int count, std::string_view method);
void itemsSpent(int itemId, int count, std::string_view method);

}  // namespace ironlane::GameEvents
