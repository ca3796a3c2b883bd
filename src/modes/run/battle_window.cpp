/*
 * Keeps the display of a run in step with the player's car. Four host events, paired with their
 * methods in refreshers(), update rank, mileage, health and energy while the window is shown.
 * Everything else comes through HandleMessage: the prompt to touch, the tip, the damage numbers
 * and the energy that flies to its bar. The car may be gone at any refresh, so the methods test
 * for it before they read it.
 */
#include "modes/run/battle_window.h"
#include "framework/lookup.h"

#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "data/table_extension.h"
#include "framework/event_dispatcher.h"
#include "framework/res_helper.h"
#include "modes/run/pause_window.h"
#include "platform/math/ease.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/scene/tween.h"
#include "platform/ui/model_loader.h"
#include "platform/ui/motion.h"
#include "platform/ui/screen.h"
#include "services/ads/ad_sdk_manager.h"

namespace ironlane {
namespace {

constexpr float energyBarTime = 0.3f;
constexpr float flightSecondsPerUnit = 0.001f;
constexpr float fadeFrom = 0.6f;    ///< Share of a damage number's life after which it fades.
constexpr float agedShrink = 0.3f;  ///< Share of its size that a damage number loses over its life.

// Callable only while a level exists, as the singleton's pointer is dereferenced.
LevelRuntime& level() {
    return *LevelRuntime::Singleton();
}

}  // namespace

void BattleWindow::OnInit() {
    BoundWindow::OnInit();
    uis.pauseBtn->onClick.set({this, &BattleWindow::onPause});
}

// The one table for adding, removing and refreshing. OnShown and OnHide each build it anew from
// the same object and methods, so every listener added has its match when it is removed.
std::array<std::pair<int, Action>, 4> BattleWindow::refreshers() {
    return {{{EventID::HostRankChange, {this, &BattleWindow::RefreshRank}},
             {EventID::HostMileageChange, {this, &BattleWindow::RefreshMileage}},
             {EventID::HostHPChange, {this, &BattleWindow::RefreshHP}},
             {EventID::HostEnergyChange, {this, &BattleWindow::RefreshEnergy}}}};
}

void BattleWindow::OnShown() {
    for (const auto& [event, refresh] : refreshers()) {
        EventDispatcher::Singleton().AddListener(event, refresh);
        // Shows the present value at once; otherwise a display would keep the layout's content
        // until its first change.
        refresh();
    }
    ResHelper::PlayBGM(Sound::RunMusic);
    // The controller's pages must stand in the order of the GameLevelType values, since the number
    // is used as the index.
    uis.levelTypeCtr->setIndex(static_cast<int>(level().levelType));
    AdSdkManager::ShowFloat(0.8f, 0.6f);
}

void BattleWindow::OnHide() {
    for (const auto& [event, refresh] : refreshers()) EventDispatcher::Singleton().RemoveListener(event, refresh);
    AdSdkManager::HideFloat();
}

void BattleWindow::onPause() {
    UIManager::Singleton().OpenWithMsg<PauseWindow>(UILayer::HUD1, PauseWindow::StopTime);
}

void BattleWindow::RefreshRank() {
    auto& rank = uis.selfRank;
    rank.totalCarTxt->setText(fmt::format("/{}", level().statistics.totalCarCount));
    // The old rank is copied before the new one overwrites it, so that the transition has both to
    // show.
    rank.rankOldTxt->setText(rank.rankTxt->text());
    // After the player's death there is no car to ask (a crash): the rank it last held stays.
    rank.rankTxt->setNumber(level().host ? level().host->rank() : level().statistics.hostRank);
    Lookup::transition(*rank.root, "change").play();
}

void BattleWindow::RefreshMileage() {
    // The mileage is a share of the whole: 0.456 is shown as 46%.
    uis.selfMileage.rankTxt->setText(fmt::format("{:.0f}%", level().statistics.hostMileage * 100));
    // None of the four events stands for a change of form, so the robot flag is brought up to date
    // along with the mileage.
    if (level().host) Lookup::controller(*uis.energyProgress, "isRobot").setFlag(level().host->isRobot);
}

void BattleWindow::RefreshHP() {
    const CarPlayer* host = level().host;
    // After the player's death the bar keeps its last state.
    if (!host) return;
    uis.hp.heartImage->setFillAmount(host->hp() / host->maxHP());
    uis.hp.hurtTransition->play();
}

void BattleWindow::RefreshEnergy() {
    const CarPlayer* host = level().host;
    if (!host || !host->attribute) return;
    // A car that never transforms has no full bar: dividing by its 0 would fill the bar with NaN.
    const double share = host->energy() / std::max(host->attribute->transformEnergy(), 1);
    // Compared before the tween starts to move the bar. With 30 of 120 energy the share is 0.25:
    // the effect plays if the bar stood at 0.2, but not if it stood at 0.5 because energy was
    // spent.
    const bool rises = share > uis.energyProgress->value();
    uis.energyProgress->tweenValue(share, energyBarTime);
    if (rises) Lookup::transition(*uis.energyProgress, "getEnergy").play();
}

// Payloads are unboxed by type, and a damage or energy message whose payload has another type is
// dropped.
void BattleWindow::HandleMessage(int msgId, const std::any& para) {
    switch (msgId) {
    case BattleMessage::WaitForTouch:
        uis.guideCtr->setFlag(true);
        // The revived car is a new one, and has reported no change.
        for (const auto& [event, refresh] : refreshers()) refresh();
        break;
    case BattleMessage::RunStarted:
        uis.guideCtr->setFlag(false);
        showTip();
        break;
    case BattleMessage::Damage:
        if (const auto* hit = unbox<BattleMessage::Hit>(para); hit && hit->first) showDamage(*hit);
        break;
    case BattleMessage::EnergyFlight:
        if (const auto* from = unbox<Vector3>(para)) flyEnergy(*from);
        break;
    case BattleMessage::LevelType:
        uis.levelTypeCtr->setPage(unbox<std::string>(para) ? *unbox<std::string>(para) : "");
        break;
    }
}

void BattleWindow::showTip() {
    // A tip of 0 means that the level has none; any other value is the id of its text.
    const int tip = level().levelCfg->tips();
    uis.haveTipCtr->setFlag(tip != 0);
    if (tip == 0) return;
    uis.tips.tipTxt->setText(TableExtension::GetLanguageText(tip));
    Lookup::transition(*uis.tips.root, "start").play();
}

// Takes a point in level coordinates through the curve of the track, the camera's screen and the
// interface root to the content pane. Without a main camera the panel is still added, but not
// placed. The caller has to see to its removal.
ui::Panel& BattleWindow::addAt(std::string_view item, Vector3 point) {
    ui::Panel& added = Lookup::page("Main", item);
    contentPane()->addChild(added);
    if (const Camera* camera = Camera::main()) {
        added.setCentre(contentPane()->rootToLocal(
            ui::screen().screenToRoot(camera->worldToScreen(level().ConvertToCurvePos(point)))));
    }
    return added;
}

void BattleWindow::showDamage(const BattleMessage::Hit& hit) {
    const auto& [actor, damage] = hit;
    // Between 0.5 and 0.9 seconds, so that numbers born together don't vanish together.
    const float lifetime = 0.7f + Random::range(-0.2f, 0.2f);
    // Scattered by up to 1 unit sideways and 3 down, so that quick hits on one car don't cover
    // each other.
    ui::Panel& number = addAt("HurtShow", actor->object().position() +
                                              Vector3{Random::range(-1.0f, 1.0f), Random::range(-3.0f, 0.0f), 0});
    Lookup::controller(number, "target").setPage(actor->isHost ? "self" : "other");
    Lookup::child(number, "value").setText(fmt::format("-{}", damage));
    Tweens::destroyAfter(number, lifetime);

    // The flight, shrink and fade are a look of our own choosing: numbers that stood still would pile up unreadable.
    const HurtNumbers::Look look = hurtNumbers.next(damage, actor->isHost);
    Lookup::controller(number, "weight").setPage(look.big ? "big" : "normal");
    number.setScale(look.scale);
    // Motion and destroyAfter run for the same lifetime, and a step may find the number already
    // destroyed; hence the Ref, tested each time. The motion itself is linear because the easing
    // is applied to the position alone, while shrink and fade follow plain time.
    ui::Motion::start(number, lifetime, [moved = Ref<ui::Panel>(number), from = number.position(), look](float t) {
        if (!moved) return;
        moved->setPosition(from + look.travel * applyEase(Ease::OutCubic, t));
        // Older numbers shrink and fade, so that the newest reads on top of them.
        moved->setScale(look.scale * (1 - agedShrink * t));
        // The fade begins at t = 0.6; at 0.8 the alpha is 1 - 0.5 = 0.5.
        moved->setAlpha(1 - inverseLerp(fadeFrom, 1, t));
    }).setEase(Ease::Linear);
}

void BattleWindow::flyEnergy(Vector3 from) {
    ui::Panel& flier = addAt("ModelFly", from);
    Lookup::child<ui::ModelLoader>(flier, "loader")
        .SetSceneObject(ResHelper::Instantiate("Entities/Other/EnergyFly", &level().object()), 0.2f);
    // moveTo sets the panel's position, not its centre, so half the size is taken off: for a bar
    // centred at (300, 200) and a flier of 100 by 100 the target is (250, 150).
    const Vector2 target = uis.energyProgress->centreIn(*contentPane()) - flier.size() / 2.0f;
    // The time grows with the distance, which gives every flier the same average speed: 500 units
    // take 0.5 seconds. The flier destroys itself on arrival.
    flier.moveTo(target, distance(flier.position(), target) * flightSecondsPerUnit)
        .onComplete({&flier, &Object::destroy});
}

}  // namespace ironlane
