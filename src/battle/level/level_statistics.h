#pragma once

#include <array>

#include "platform/math/vector.h"

namespace ironlane {

/// The record of one run. The host is the player's car.
struct LevelStatistics {
    int killAICount = 0;             ///< Rivals and bosses that left the run.
    float passUseTime = 0;           ///< Seconds that the run has been under way.
    float hostEnergyBeforeDead = 0;  ///< Given back by a revive.
    Vector3 lastHostPos;             ///< Where the search for a revive starts.
    bool lastHostIsRobot = false;
    int totalCarCount = 0;       ///< Cars at the start; those that catch up later don't count.
    float hostMileage = 0;       ///< Share of the track covered, 0..1.
    int curLevelGetDiamond = 0;  ///< Diamonds collected.
    int rebirthCount = 0;        ///< Revives.
    int hostDeadReason = 0;      ///< What was passed to the host's `Death`.
    int hostRank = 1;
    int hostId = 0;
    int hostLevel = 0;
    std::array<int, 10> hostWeaponLevels{};  ///< In the order of the car row's weapons.
    int carPower = 0;
    int transformRobotCount = 0;
};

}  // namespace ironlane
