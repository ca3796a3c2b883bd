/*
 * Names the content component and its package for each window as compile-time constants. A window
 * class takes its entry as a template argument, and other code takes the name from it to address a
 * window, as in `WinResConfig::MainWindow.name`. The entries hold views of string literals, which
 * live as long as the program, so copies of them never dangle.
 */
#pragma once

#include <string_view>

namespace ironlane {

/// The component that is a window's content.
struct PackageComNamePair {
    std::string_view name;
    // Used when an entry gives only its name.
    std::string_view package = "Main";
    // Copies `name` unless a third string is given, so it has to stay declared after `name`:
    // members are initialized in order of declaration. `{"MainWindow"}` becomes the name
    // "MainWindow", the package "Main" and the component name "MainWindow".
    std::string_view comName = name;
};

/// The content of every window, named like its class.
namespace WinResConfig {
// The strings fill the fields by position, so a second one is the package and not the component. A
// component named differently from its window needs all three. `inline` gives an entry the same
// address in every source file that includes this header, so a class template that takes it by
// reference is the same type everywhere.
inline constexpr PackageComNamePair YouHuiYSZCWindow{"YouHuiYSZCWindow"};
inline constexpr PackageComNamePair YouHuiYSZCTongYiWindow{"YouHuiYSZCTongYiWindow"};
inline constexpr PackageComNamePair OneLifePassFunctionTipWindow{"OneLifePassFunctionTipWindow"};
inline constexpr PackageComNamePair NewBossUnlockWindow{"NewBossUnlockWindow"};
inline constexpr PackageComNamePair LanTuShopWindow{"LanTuShopWindow"};
// The one entry that names its package. Its component name still follows the first string, giving
// "SceneEditorWindow" in "Editor".
inline constexpr PackageComNamePair SceneEditorWindow{"SceneEditorWindow", "Editor"};
inline constexpr PackageComNamePair MainWindow{"MainWindow"};
inline constexpr PackageComNamePair EndWindow{"EndWindow"};
inline constexpr PackageComNamePair BattleWindow{"BattleWindow"};
inline constexpr PackageComNamePair FailWindow{"FailWindow"};
inline constexpr PackageComNamePair SettingWindow{"SettingWindow"};
inline constexpr PackageComNamePair PauseWindow{"PauseWindow"};
// Shares its name with the window class that is built on it, so code that means the entry has to
// write `WinResConfig::` before it. The same goes for `CarComponentWindow` below.
inline constexpr PackageComNamePair CarAttributeWindow{"CarAttributeWindow"};
inline constexpr PackageComNamePair CarComponentWindow{"CarComponentWindow"};
inline constexpr PackageComNamePair TipsWindow{"TipsWindow"};
inline constexpr PackageComNamePair RewardWindow{"RewardWindow"};
inline constexpr PackageComNamePair DuanWeiWindow{"DuanWeiWindow"};
inline constexpr PackageComNamePair PackWindow{"PackWindow"};
inline constexpr PackageComNamePair TryOutWindow{"TryOutWindow"};
inline constexpr PackageComNamePair VersionUpdateWindow{"VersionUpdateWindow"};
inline constexpr PackageComNamePair IDFAWindow{"IDFAWindow"};
inline constexpr PackageComNamePair SignWindow{"SignWindow"};
inline constexpr PackageComNamePair OfflineRewardWindow{"OfflineRewardWindow"};
inline constexpr PackageComNamePair WatchAdRewardWindow{"WatchAdRewardWindow"};
inline constexpr PackageComNamePair ItemFlyWindow{"ItemFlyWindow"};
inline constexpr PackageComNamePair OpenBaoXiangWindow{"OpenBaoXiangWindow"};
inline constexpr PackageComNamePair OneLifePassWindow{"OneLifePassWindow"};
inline constexpr PackageComNamePair OneLifePassInfoWindow{"OneLifePassInfoWindow"};
inline constexpr PackageComNamePair OneLifePassEndWindow{"OneLifePassEndWindow"};
inline constexpr PackageComNamePair OneLifePassFailWindow{"OneLifePassFailWindow"};
inline constexpr PackageComNamePair RateWindow{"RateWindow"};
inline constexpr PackageComNamePair FullScreenLoadingWindow{"FullScreenLoadingWindow"};
inline constexpr PackageComNamePair OneLifePassTipWindow{"OneLifePassTipWindow"};
inline constexpr PackageComNamePair GuideWindow{"GuideWindow"};
inline constexpr PackageComNamePair BossMainWindow{"BossMainWindow"};
inline constexpr PackageComNamePair BossEndWindow{"BossEndWindow"};
inline constexpr PackageComNamePair BossFailWindow{"BossFailWindow"};
inline constexpr PackageComNamePair DaFuWengMainWindow{"DaFuWengMainWindow"};
inline constexpr PackageComNamePair DaFuWengRandomEventRewardWindow{"DaFuWengRandomEventRewardWindow"};
inline constexpr PackageComNamePair DaFuWengAIBattleFailWindow{"DaFuWengAIBattleFailWindow"};
inline constexpr PackageComNamePair DaFuWengAIBattleGiveUpTipWindow{"DaFuWengAIBattleGiveUpTipWindow"};
inline constexpr PackageComNamePair DaFuWengAIBattleSuccessWindow{"DaFuWengAIBattleSuccessWindow"};
inline constexpr PackageComNamePair DaFuWengBuyShaiZiCountWindow{"DaFuWengBuyShaiZiCountWindow"};
inline constexpr PackageComNamePair DaFuWengTangGuoLevelInfosWindow{"DaFuWengTangGuoLevelInfosWindow"};
inline constexpr PackageComNamePair DaFuWengZhiDingShaiZiWindow{"DaFuWengZhiDingShaiZiWindow"};
inline constexpr PackageComNamePair DaFuWengBaoXiangWindow{"DaFuWengBaoXiangWindow"};
inline constexpr PackageComNamePair BossSelectHostCarWindow{"BossSelectHostCarWindow"};
inline constexpr PackageComNamePair BossSelectBossWindow{"BossSelectBossWindow"};
inline constexpr PackageComNamePair ShengDanWindow{"ShengDanWindow"};
inline constexpr PackageComNamePair YinSiWindow{"YinSiWindow"};
inline constexpr PackageComNamePair SelfInfoQueryWindow{"SelfInfoQueryWindow"};
inline constexpr PackageComNamePair OpenUrlWindow{"OpenUrlWindow"};
inline constexpr PackageComNamePair JianKangWindow{"JianKangWindow"};
}  // namespace WinResConfig

}  // namespace ironlane
