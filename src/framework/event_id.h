#pragma once

#include <climits>

/// Ids of the event bus. Events have no parameter unless one is named.
namespace ironlane::EventID {

// Windows. The parameter is the window's name, a `std::string`.
inline constexpr int TopWindowUpdate = 888;
inline constexpr int HUD1WindowCloseAnimationCmp = 997;
inline constexpr int HUD1WindowOpen = 998;
inline constexpr int HUD1WindowClose = 999;
inline constexpr int WindowOpen = 1000;
inline constexpr int WindowClose = 1002;
inline constexpr int WindowCloseAnimationCmp = 1003;
inline constexpr int WindowOpenAnimationCmp = 1004;

// The run. The host is the player's car.
inline constexpr int HostStartTransfotmToRobot = 2000;
inline constexpr int HostEndTransfotmToRobot = 2001;
inline constexpr int HostDead = 2005;  ///< With a `Ref<SceneObject>`: the wreck that the camera should follow.
inline constexpr int HostRankChange = 2006;
inline constexpr int HostMileageChange = 2007;
inline constexpr int HostHPChange = 2008;
inline constexpr int HostEnergyChange = 2009;
inline constexpr int GameEnd = 2400;

// Items and progress.
inline constexpr int ItemCountChangeBaseId = INT_MIN;  ///< Plus an item's id: the count of that item changed.
inline constexpr int HaveItemCountChange = ItemCountChangeBaseId;
inline constexpr int DiamondChange = ItemCountChangeBaseId + 1;
inline constexpr int CoinChange = ItemCountChangeBaseId + 2;
inline constexpr int PlayerWeaponUpgrade = 2020;
inline constexpr int StarChange = 2102;
inline constexpr int GetDuanWeiReward = 2200;  ///< The reward of a rank tier (duan wei) was taken.
inline constexpr int RedDotDataChange = 2201;
inline constexpr int MainWindowPageChange = 2300;  ///< With the page's name, a `std::string`.
inline constexpr int CorsssDay = 2500;             ///< A new day began.

}  // namespace ironlane::EventID
