#pragma once

#include "services/analytics/game_events.h"

/// The analytics events about getting and growing cars.
namespace ironlane::GarageEvents {

/// `part` is what grew, and `level` what it shows now.
inline void grew(int carId, std::string_view part, int level) {
    GameEvents::log("gt_car_growup", {{"car_id", carId}, {"parts_type", part}, {"parts_lev", level}});
}

/// The same event, but a modification reports its level ahead of its kind.
inline void modified(int carId, int level) {
    GameEvents::log("gt_car_growup", {{"car_id", carId}, {"parts_lev", level}, {"parts_type", "gailiang"}});
}

inline void unlocked(int carId, std::string_view method) {
    GameEvents::log("gt_get_car", {{"car_id", carId}, {"method", method}});
}

}  // namespace ironlane::GarageEvents
