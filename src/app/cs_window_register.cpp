#include "app/cs_window_register.h"

#include "framework/names/windows.h"
#include "framework/ui/ui_manager.h"
#include "home/garage/car_attribute_window.h"
#include "home/garage/car_component_window.h"
#include "home/garage/pack_window.h"
#include "home/main_window.h"
#include "home/notices/idfa_window.h"
#include "home/notices/jian_kang_window.h"
#include "home/notices/open_url_window.h"
#include "home/notices/self_info_query_window.h"
#include "home/notices/yin_si_window.h"
#include "home/notices/you_hui_yszc_tong_yi_window.h"
#include "home/notices/you_hui_yszc_window.h"
#include "home/rewards/duan_wei_window.h"
#include "home/rewards/offline_reward_window.h"
#include "home/rewards/open_bao_xiang_window.h"
#include "home/rewards/reward_window.h"
#include "home/rewards/sheng_dan_window.h"
#include "home/rewards/sign_window.h"
#include "home/rewards/watch_ad_reward_window.h"
#include "home/scene_editor_window.h"
#include "home/settings/rate_window.h"
#include "home/settings/setting_window.h"
#include "home/settings/version_update_window.h"
#include "home/shop/lan_tu_shop_window.h"
#include "modes/board/windows/da_fu_weng_ai_battle_fail_window.h"
#include "modes/board/windows/da_fu_weng_ai_battle_give_up_tip_window.h"
#include "modes/board/windows/da_fu_weng_ai_battle_success_window.h"
#include "modes/board/windows/da_fu_weng_bao_xiang_window.h"
#include "modes/board/windows/da_fu_weng_buy_shai_zi_count_window.h"
#include "modes/board/windows/da_fu_weng_main_window.h"
#include "modes/board/windows/da_fu_weng_random_event_reward_window.h"
#include "modes/board/windows/da_fu_weng_tang_guo_level_infos_window.h"
#include "modes/board/windows/da_fu_weng_zhi_ding_shai_zi_window.h"
#include "modes/boss/boss_end_window.h"
#include "modes/boss/boss_fail_window.h"
#include "modes/boss/boss_main_window.h"
#include "modes/boss/boss_select_boss_window.h"
#include "modes/boss/boss_select_host_car_window.h"
#include "modes/boss/new_boss_unlock_window.h"
#include "modes/challenge/one_life_pass_end_window.h"
#include "modes/challenge/one_life_pass_fail_window.h"
#include "modes/challenge/one_life_pass_function_tip_window.h"
#include "modes/challenge/one_life_pass_info_window.h"
#include "modes/challenge/one_life_pass_tip_window.h"
#include "modes/challenge/one_life_pass_window.h"
#include "modes/run/battle_window.h"
#include "modes/run/end_window.h"
#include "modes/run/fail_window.h"
#include "modes/run/pause_window.h"
#include "modes/run/try_out_window.h"
#include "screens/full_screen_loading_window.h"
#include "screens/guide_window.h"
#include "screens/item_fly_window.h"
#include "screens/tips_window.h"

namespace ironlane {
namespace {

struct Flags {
    bool invalidTopJudge = false;
    bool invalidTopJudge2 = false;
};

template <class Window>
void add(Flags flags = {}) {
    UIManager::Singleton().ReqisterWindowType<Window>(Window::content.package, flags.invalidTopJudge,
                                                      flags.invalidTopJudge2);
}

}  // namespace

void CSWindowRegister::Register() {
    // The privacy policy notice
    add<YouHuiYSZCWindow>();
    // The privacy consent gate
    add<YouHuiYSZCTongYiWindow>();
    // The challenge is unlocked
    add<OneLifePassFunctionTipWindow>();
    // A new boss is unlocked
    add<NewBossUnlockWindow>();
    // The blueprint shop
    add<LanTuShopWindow>();
    // The level editor
    add<SceneEditorWindow>();
    // Home
    add<MainWindow>();
    // A level is won
    add<EndWindow>();
    // The HUD of a run
    add<BattleWindow>();
    // A level is lost
    add<FailWindow>();
    // Settings
    add<SettingWindow>();
    // Pause
    add<PauseWindow>();
    // A car's stats
    add<CarAttributeWindow>();
    // A weapon's upgrade
    add<CarComponentWindow>();
    // A passing line of text
    add<TipsWindow>();
    // Rewards
    add<RewardWindow>();
    // Rank tiers
    add<DuanWeiWindow>();
    // The player's items
    add<PackWindow>();
    // The offer of a trial car
    add<TryOutWindow>();
    // A newer version is out
    add<VersionUpdateWindow>();
    // The tracking notice
    add<IDFAWindow>();
    // The daily sign-in
    add<SignWindow>();
    // The reward for time away
    add<OfflineRewardWindow>();
    // The day's rewards for ads
    add<WatchAdRewardWindow>();
    // Rewards on their way to the counters
    add<ItemFlyWindow>({.invalidTopJudge = true, .invalidTopJudge2 = true});
    // A treasure box
    add<OpenBaoXiangWindow>();
    // The challenge's stages
    add<OneLifePassWindow>();
    // A stage before its start
    add<OneLifePassInfoWindow>();
    // A stage is won
    add<OneLifePassEndWindow>();
    // A stage is lost
    add<OneLifePassFailWindow>();
    // The rating prompt
    add<RateWindow>();
    // Waiting for the store
    add<FullScreenLoadingWindow>();
    // A notice of the challenge
    add<OneLifePassTipWindow>();
    // The step guide
    add<GuideWindow>({.invalidTopJudge = true});
    // Before a boss fight
    add<BossMainWindow>();
    // A boss fight is won
    add<BossEndWindow>();
    // A boss fight is lost
    add<BossFailWindow>();
    // The dice board
    add<DaFuWengMainWindow>();
    // The board's random event
    add<DaFuWengRandomEventRewardWindow>();
    // A board fight is lost
    add<DaFuWengAIBattleFailWindow>();
    // Giving up a board fight
    add<DaFuWengAIBattleGiveUpTipWindow>();
    // A board fight is won
    add<DaFuWengAIBattleSuccessWindow>();
    // Buying dice
    add<DaFuWengBuyShaiZiCountWindow>();
    // The candy levels
    add<DaFuWengTangGuoLevelInfosWindow>();
    // Choosing the die's face
    add<DaFuWengZhiDingShaiZiWindow>();
    // The board's treasure box
    add<DaFuWengBaoXiangWindow>();
    // Choosing the car for a boss fight
    add<BossSelectHostCarWindow>();
    // Choosing the boss
    add<BossSelectBossWindow>();
    // The seasonal event
    add<ShengDanWindow>();
    // The privacy menu
    add<YinSiWindow>();
    // The game's name, version and channel
    add<SelfInfoQueryWindow>();
    // A web page
    add<OpenUrlWindow>();
    // The health notice
    add<JianKangWindow>();
}

}  // namespace ironlane
