/*
 * Reads the setting that props share and derives a template folder from a prop's type.
 */
#include "battle/props/map_props.h"

#include <fmt/core.h>

#include "platform/scene/fields.h"

namespace ironlane {

void MapProps::loadFields(const Fields& fields) {
    fields.read("autoDestory", autoDestory);
}

std::string MapProps::resBasePath() const {
    // Indexed by the enum's value, so the order must match MapPropsType: Energy is 7.
    constexpr const char* names[]{"Accelerator", "End",    "Vehicle", "Obstacle",     "SlowZone",    "Animated",
                                  "Walker",      "Energy", "Dead",    "AIStartPoint", "AirObstacle", "Diamond"};
    return fmt::format("Entities/MapProps/{}/", names[static_cast<int>(type())]);
}

}  // namespace ironlane
