/*
 * Runs the event of the grid that the token has reached, from `TriggerEvent` to `TriggerEventEnd`.
 * In between, the state keeps `throwDie` from acting. Simple rewards end within the same call,
 * while the big box, a fight and a teleport go on in delayed callbacks. After the box or a lost
 * fight, the end comes from `BaoXiangRewardCmp`, `Rebirth` or `ReStart`.
 */
#include "data/archive.h"
#include "framework/lookup.h"
#include "framework/names/windows.h"
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "modes/board/board_messages.h"
#include "modes/board/car_da_fu_weng.h"
#include "modes/board/da_fu_weng_scene.h"
#include "platform/anim/animator.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/scene/tween.h"
#include "platform/storage/stored_settings.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {
namespace {

constexpr std::string_view gridReason = "dafuwong_dikuai";  ///< Di kuai: plot of land.
constexpr const char* attackClip = "attack01";
constexpr float boxDelay = 1;          ///< Seconds.
constexpr float fightTime = 2.5f;      ///< Seconds.
constexpr float brawlEffectTime = 3;   ///< Seconds.
constexpr float flightHeight = 0.82f;  ///< Of a teleport, as a share of its distance.
constexpr float flightTimePerMetre = 0.2f;

void grantFrom(const SceneObject& grid, int itemId, int count) {
    UIManagerExtension::ShowRewards({{itemId, count}}, grid.position(), gridReason);
}

void flyCandiesFrom(const SceneObject& grid, int count) {
    UIManager::Singleton().SendMessage(BoardMessage::Hud, BoardMessage::FlyCandies,
                                       BoardMessage::Candies{count, Camera::main()->worldToScreen(grid.position())});
}

}  // namespace

void DaFuWengScene::TriggerEvent(const dafuwenGridItem& row) {
    state = DaFuWengState::TriggerEvent;
    // A case that returns ends its event later by itself; one that breaks reaches the
    // `TriggerEventEnd` below.
    switch (row.type()) {
    case DaFuWengGridType::TreasureBox: return openBigBox(row);
    case DaFuWengGridType::Enemy: return startFight();
    case DaFuWengGridType::Teleport: return teleport();
    case DaFuWengGridType::CoinReward: grantFrom(hostGrid(), ItemId::Coin, row.paras()[0]); break;
    case DaFuWengGridType::DiamondReward: grantFrom(hostGrid(), ItemId::Diamond, row.paras()[0]); break;
    case DaFuWengGridType::Candy: flyCandiesFrom(hostGrid(), row.paras()[0]); break;
    case DaFuWengGridType::RandomEvent:
        UIManager::Singleton().Open(WinResConfig::DaFuWengRandomEventRewardWindow.name, UILayer::HUD3, true);
        break;
    case DaFuWengGridType::Empty:
    case DaFuWengGridType::Start: break;
    }
    TriggerEventEnd();
}

void DaFuWengScene::TriggerEventEnd() {
    state = DaFuWengState::Play;
    // The save counts grids from 1, so index 0 is stored as 1, and `CreateHost` subtracts it
    // again. `Rebirth` therefore calls this before `CreateHost`, but `ReStart` after it, or the
    // old index would overwrite the start.
    Archive::SetDaFuWengHostLastGridIndex(hostCurGridIndex + 1);
}

void DaFuWengScene::openBigBox(const dafuwenGridItem& row) {
    // Drawn and owed in the landing's frame, so that a game that ends before the box opens pays it at its start.
    RewardList rewards;
    // Read before the multiplier is raised below, so this box pays at the old one: a count of 5 at
    // multiple 2 gives 10.
    const int multiple = Archive::DaFuWengBigBaoXiangMultiple();
    for (const RewardItemItem* pick : UIManagerExtension::pickRewardRows(row.paras(), row.paras2()[0]))
        rewards.push_back({pick->itemId(), pick->count()[0] * multiple});
    UIManagerExtension::oweRewards(rewards);
    Archive::AddDaFuWengBigBaoXiangMultiple();
    Tweens::delayedCall(*sceneRoot, boxDelay, [this, rewards] {
        // The window takes over the rewards from here; a debt left standing would be paid again at
        // the next start.
        UIManagerExtension::oweRewards({});
        UIManagerExtension::ShowDaFuWengRewardsBaoXiang(rewards, gridReason);
        // The raised multiplier shows on the grid only now, as the box opens. The state stays
        // `TriggerEvent` until `BaoXiangRewardCmp`.
        UpdateBaoXiangMul();
    });
}

void DaFuWengScene::startFight() {
    // A missing effect is logged where it is loaded; the fight goes on without it.
    if (SceneObject* brawl =
            ResHelper::PlayEffect("Effect/Qmv/dadou", sceneRoot, standingPoint(hostCurGridIndex), brawlEffectTime))
        brawl->setLocalScale(Vector3(CarDaFuWeng::figureScale));
    // `CreateAICar` names each enemy by its grid's number, which is the index plus 1.
    const SceneObject* grid = gridDatasRoot->find(std::to_string(hostCurGridIndex + 1));
    const Ref<CarDaFuWeng> enemy = grid ? grid->component<CarDaFuWeng>() : nullptr;
    // No figure stands there (its template is missing): there is nobody to fight, and the turn ends.
    if (!enemy) {
        TriggerEventEnd();
        // `HostMoveGrid` leaves the hold in place on an enemy's grid, so each way out of the fight
        // must release it.
        return StoredSettings::holdSaves(false);
    }
    for (const CarDaFuWeng* fighter : {host.get(), enemy.get()}) {
        if (fighter->robotAnimator) fighter->robotAnimator->play(attackClip);
    }
    Tweens::delayedCall(hostGrid(), fightTime, [this, enemy] {
        // The enemy is checked again because its figure may have gone during the delay.
        enemy ? settleFight(*enemy) : TriggerEventEnd();
        // Released after settling, so that the roll and the enemy's move are saved together.
        StoredSettings::holdSaves(false);
    });
}

void DaFuWengScene::settleFight(CarDaFuWeng& enemy) {
    // Copied first, because `Death` destroys the loser at once and the window still needs both
    // numbers.
    const BoardMessage::Powers powers{host->zhanliValue(), enemy.zhanliValue()};
    // A tie is lost: 120 against 120 fails, 121 against 120 wins.
    const bool won = powers.enemy < powers.player;
    (won ? enemy : *host).Death(DeathReason::NoHealth);
    UIManager::Singleton().OpenWithMsg(won ? WinResConfig::DaFuWengAIBattleSuccessWindow.name
                                           : WinResConfig::DaFuWengAIBattleFailWindow.name,
                                       UILayer::HUD3, BoardMessage::FightResult, powers);
    // After a loss there is no token, so the event stays open until `Rebirth` or `ReStart` makes
    // one.
    if (!won) return;
    // If no grid is empty, the new enemy appears on this same grid.
    CreateAICar(hostCurGridIndex + 1, true);
    TriggerEventEnd();
}

void DaFuWengScene::teleport() {
    const int target = (hostCurGridIndex + Random::range(1, boardGridCount)) % boardGridCount;
    // Tan huang: spring.
    if (auto* spring = Lookup::node(hostGrid(), "ring01/tanhuang").component<Animator>()) spring->play(attackClip);

    const Vector3 from = host->object().position();
    const Vector3 to = standingPoint(target);
    const float distance = length(to - from);
    // A flight of 5 metres peaks 4.1 above the midpoint and takes 1 second.
    const Vector3 peak = (from + to) / 2.0f + Axis::up * (flightHeight * distance);
    host->setRobotAniIsRunValue(true);
    turnHostToward(to);
    Tweens::moveSpline(host->object(), {from, from, peak, to, to}, distance * flightTimePerMetre)
        .onComplete([this, target] {
            host->setRobotAniIsRunValue(false);
            setHostGrid(target);
            AdjustHostPos();  // As after a roll: else the token lands inside an enemy's figure or the box.
            // Stores the target before its own event runs; the next call sets the state back at
            // once, so no roll fits in between.
            TriggerEventEnd();
            TriggerEvent(hostGridRow());
        });
}

}  // namespace ironlane
