#include "modes/run/end_window.h"
#include "framework/lookup.h"
#include "framework/names/windows.h"

#include "battle/battle_messages.h"
#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "data/config/tuning.h"
#include "framework/event_dispatcher.h"
#include "framework/logic_scene_manager.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "modes/run/run_report.h"
#include "platform/math/random.h"
#include "platform/storage/stored_settings.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"
#include "services/remote/remote_config.h"

namespace ironlane {
namespace {

constexpr int starsPerWin = 3;
constexpr float blueprintShopDelay = 1.4f;
constexpr float multiplierInterval = 0.04f;
constexpr float centreZone = 0.158f;  ///< Shares of the bar's width from its middle.
constexpr float middleZone = 0.357f;
constexpr int flyingIcons = 20;
constexpr float payingTime = 2;
constexpr Vector2 landingOffset{0, 50};  ///< Where on a counter the icons come to rest, from its top left corner.

std::string times(float multiplier) {
    return fmt::format("x{}", multiplier);
}

}  // namespace

void EndWindow::OnInit() {
    BoundWindow::OnInit();
    // The next level waits behind it as it folds away: a double tap would start its race.
    holdsTouchesWhileClosing = true;
    uis.endBtn->onTouchBegin.set({this, &EndWindow::ad});
    uis.closeBtn->onClick.set({this, [this] { onNoThank(true); }});
    isFirst = !StoredSettings::has("FirstEnd");
    Archive::Set("FirstEnd", 1);
    AdSdkManager::ShowNative();
    if (LevelRuntime::Singleton()->tryOutCarId > 0) {
        ObjectTimers::delayedCall(uis.root, blueprintShopDelay, [] {
            UIManager::Singleton().Open(WinResConfig::LanTuShopWindow.name, UILayer::HUD3, true);
        });
    }
    for (const int event : {EventID::CoinChange, EventID::DiamondChange})
        EventDispatcher::Singleton().AddListener(event, {this, &EndWindow::refreshCoin});
}

void EndWindow::OnShown() {
    levelcfg = Archive::GetCurLevelItem();
    totalBaseReward = baseReward();
    refreshCoin();
    showMultipliers();
    uis.rewardCountTxt->setNumber(totalBaseReward);
    // Saved with the win and the stars, in this frame: a game that ends before the window closes pays it at its start.
    Archive::SetOwedItems({{rewardItemId(), unpaid = totalBaseReward}});
    uis.rewardTypeCtr->setPage(isBonus() ? "diamond" : "coin");
    Lookup::controller(*uis.endBtn, "rewardType").setPage(uis.rewardTypeCtr->page());
    Archive::AddStar(starsPerWin);
    showRankTier();
    GameEvents::adOffered(adPlacement());
    Lookup::child(*uis.endBtn, "adLoader").setVisible(!isFirst);
    AdSdkManager::ShowFloat(0.8f, 0.6f);
}

void EndWindow::OnHide() {
    ObjectTimers::cancel(uis.root);
    AdSdkManager::HideFloat();
}

void EndWindow::OnClose() {
    // Any close pays what is owed, the base when nothing was chosen and icons still in flight: else a lost reward.
    if (stage != Stage::Paid) payBase();
    AddReward(unpaid);
    for (const int event : {EventID::CoinChange, EventID::DiamondChange})
        EventDispatcher::Singleton().RemoveListener(event, {this, &EndWindow::refreshCoin});
    AdSdkManager::HideNative();
}

void EndWindow::HandleMessage(int msgId, const std::any&) {
    if (msgId != TakeReward) return;
    // While an ad for the multiplier is still showing, the plain reward is what the player leaves with.
    // After a multiplied payment only the icons in flight are owed (the close pays them): the base would pay twice.
    if (stage != Stage::Paid) payBase();
    close();
}

bool EndWindow::isBonus() const {
    return isBonusLevel(*levelcfg);
}

int EndWindow::rewardItemId() const {
    return isBonus() ? ItemId::Diamond : ItemId::Coin;
}

const FloatList& EndWindow::multipliers() const {
    return isBonus() ? Tuning::BonusMultipliers() : Tuning::NormalMultipliers();
}

const char* EndWindow::adPlacement() const {
    return isBonus() ? AdSceneId::BonusSuccess : AdSceneId::NormalSuccess;
}

int EndWindow::baseReward() const {
    const LevelStatistics& run = LevelRuntime::Singleton()->statistics;
    if (isBonus()) return run.curLevelGetDiamond;
    const IntList& byRank = Tuning::RankCoins();
    return byRank[clamp(run.hostRank - 1, 0, static_cast<int>(byRank.size()) - 1)] +
           Tuning::KillCoins() * run.killAICount;
}

void EndWindow::showMultipliers() {
    auto& bar = uis.multBar;
    bar.mult1Txt->setText(times(multipliers()[0]));
    for (ui::Label* label : {bar.mult2lTxt, bar.mult2rTxt}) label->setText(times(multipliers()[1]));
    for (ui::Label* label : {bar.mult3lTxt, bar.mult3rTxt}) label->setText(times(multipliers()[2]));
    ObjectTimers::loopCall(
        uis.root, multiplierInterval, [this] { return UpdateMultValue(); }, true);
}

void EndWindow::showRankTier() {
    const int tier = Archive::GetDuanWeiLevel();
    uis.duanweiLoader->setUrl(
        UIManagerExtension::GetItemUrl(fmt::format("ranking_icon{}", configs().rankSet.getList()[tier].bigRank())));
    uis.duanweiLevelTxt->setNumber(tier + 1);
}

void EndWindow::refreshCoin() {
    uis.coinBtn->setText(std::to_string(Archive::GetCoin()));
    uis.diamondBtn->setText(std::to_string(Archive::GetDiamond()));
}

bool EndWindow::UpdateMultValue() {
    const ui::Panel& bar = *uis.multBar.root;
    const float offCentre = std::abs(uis.multBar.barImage->centreIn(bar).x / bar.width() - 0.5f);
    curMultValue = multipliers()[offCentre <= centreZone ? 0 : offCentre <= middleZone ? 1 : 2];
    Lookup::child(*uis.endBtn, "multTxt").setText(times(curMultValue));
    uis.endBtn->setText(fmt::format("{}", curMultValue * static_cast<float>(totalBaseReward)));
    return true;
}

void EndWindow::ad() {
    // Still while an ad shows or once paid: a second press would pay the multiplied reward twice.
    if (stage != Stage::Choosing) return;
    stage = Stage::WatchingAd;
    ui::Transition& flag = Lookup::transition(*uis.multBar.root, "flagMove");
    if (isFirst || AdSdkManager::IsRewardedReady()) {
        flag.setPaused(true);
        UpdateMultValue();
    }
    if (isFirst) return onAdEnd();
    const auto onFail = [this, &flag] {
        if (stage == Stage::WatchingAd) stage = Stage::Choosing;
        flag.setPaused(false);
    };
    AdSdkManager::ShowRewarded(adPlacement(), {this, &EndWindow::onAdEnd}, {this, onFail});
}

void EndWindow::onAdEnd() {
    // An ad that ends after the plain reward was paid must not pay the multiplied one as well.
    if (stage == Stage::Paid) return;
    stage = Stage::Paid;
    contentPane()->setTouchable(false);
    ObjectTimers::delayedCall(contentPane(), payingTime, {this, &EndWindow::close});
    const int total = unpaid = toInt(std::ceil(curMultValue * static_cast<float>(totalBaseReward)));
    Archive::SetOwedItems({{rewardItemId(), unpaid}});
    for (int icon = 0; icon < flyingIcons; ++icon) flyIcon(total / flyingIcons);
    ResHelper::PlaySound(isBonus() ? Sound::Diamonds : Sound::Coins);
    AddReward(total % flyingIcons);
    GameEvents::itemsGained(rewardItemId(), total, isBonus() ? "bonus_result_ad" : "normal_result_ad");
}

void EndWindow::flyIcon(int worth) {
    ui::Panel& icon = Lookup::page("Main", "FlyComponent");
    contentPane()->addChild(icon);
    Lookup::controller(icon, "icon").setPage(uis.rewardTypeCtr->page());
    icon.setCentre(uis.endBtn->centreIn(*contentPane()));
    const Vector2 target = (isBonus() ? uis.diamondBtn : uis.coinBtn)->positionIn(*contentPane()) + landingOffset;
    const Action arrive{this, [this, &icon, worth] {
                            icon.destroy();
                            AddReward(worth);
                        }};
    const Vector2 scatter{Random::range(-300, 300), Random::range(-100, 100)};
    icon.moveTo(icon.position() + scatter, Random::range(0.1f, 0.3f)).onComplete([&icon, target, arrive] {
        icon.moveTo(target, Random::range(1.0f, 1.44f)).onComplete(arrive);
    });
}

void EndWindow::AddReward(int count) {
    count = std::clamp(count, 0, unpaid);
    unpaid -= count;
    if (count > 0) Archive::AddItemCount(rewardItemId(), count);
    Archive::SetOwedItems({{rewardItemId(), unpaid}});
}

void EndWindow::payBase() {
    stage = Stage::Paid;
    curMultValue = 1;
    AddReward(unpaid = totalBaseReward);
    GameEvents::itemsGained(rewardItemId(), totalBaseReward, isBonus() ? "bonus_result" : "normal_result");
}

void EndWindow::onNoThank(bool showInter) {
    // Still while an ad shows or once paid: the plain reward on top of the multiplied one would pay twice.
    if (stage != Stage::Choosing) return;
    payBase();
    close();
    if (showInter)
        RemoteConfig::Singleton().CheckInterstitial(isBonus() ? AdSceneId::interBonusSuccess
                                                              : AdSceneId::interNormalSuccess);
}

void EndWindow::close() {
    RunReport{.result = RunReport::Result::Success, .adMultiple = curMultValue, .baseReward = totalBaseReward}.log();
    UIManager::Singleton().Close(BattleMessage::Window);
    CloseSelf();
    LogicSceneManager::Singleton().SendMessage(SceneMessage::LoadLevel);
}

}  // namespace ironlane
