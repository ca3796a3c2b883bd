#pragma once

#include <any>
#include <string>

namespace ironlane {

/// A window that waits for its turn on the home screen.
struct PopupWindowInfo {
    static constexpr int defaultPriority = 100;

    std::string winName;
    std::any para;                   ///< The parameter of the opening message.
    int msgId = 0;                   ///< 0 opens it without a message.
    int priority = defaultPriority;  ///< Lower opens first.
};

/// What "MainWindow" understands.
namespace MainWindowMessage {
inline constexpr int ShowShop = 1;
inline constexpr int ShowGarage = 2;
inline constexpr int AddPopup = 3;  ///< With a `PopupWindowInfo`.
inline constexpr int ShowBattle = 4;
}  // namespace MainWindowMessage

/// The messages with which `UIManagerExtension` opens the windows of the floors above.
namespace OpeningMessage {
inline constexpr int Url = 1;       ///< "OpenUrlWindow", with a `std::string`.
inline constexpr int Rate = 1;      ///< "RateWindow", with the `Action` to call when it closes.
inline constexpr int Granted = 3;   ///< "RewardWindow", with a `RewardList`.
inline constexpr int Box = 1;       ///< "OpenBaoXiangWindow", with `BoxRewards`.
inline constexpr int BoardBox = 1;  ///< "DaFuWengBaoXiangWindow", with a `RewardList`.
inline constexpr int Offline = 1;   ///< "OfflineRewardWindow", with the minutes away as an `int`.
}  // namespace OpeningMessage

}  // namespace ironlane
