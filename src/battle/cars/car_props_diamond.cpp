/*
 * Pays out a wrecked rival's diamonds and shows them flying to the player. OnDead scatters the
 * effects around the wreck, each with its own delayed flight, and credits the amount at once, so
 * the payment doesn't depend on the animation.
 */
#include "battle/cars/car_props_diamond.h"

#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "data/config/fixed_ids.h"
#include "framework/object_timers.h"
#include "framework/res_helper.h"
#include "platform/math/random.h"
#include "platform/scene/fields.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

// Limits the effects, not the reward: of 40 diamonds 25 are shown and 40 credited.
constexpr int mostShown = 25;
constexpr float flightTime = 0.5f;  ///< Seconds.

Vector3 randomOffset(float across) {
    return {Random::range(-across, across), Random::range(0.0f, 2.0f), 0};
}

void flyToPlayer(SceneObject& diamond) {
    // Asked again, since the player may have gone during the delay.
    const CarPlayer* player = LevelRuntime::player();
    if (!player) return diamond.destroy();
    // The path is in the player's space, so the diamond keeps up with a moving car.
    diamond.setParent(&player->object());
    const Vector3 start = diamond.localPosition();
    const Vector3 end(0, 1.3f + Random::range(-0.4f, 0.7f), 0);
    const Vector3 middle = lerp(start, end, 0.6f) + randomOffset(5);
    Tweens::moveSplineLocal(diamond, {start, start, middle, end, end}, flightTime, true).onComplete([&diamond] {
        ResHelper::PlaySound(Sound::Diamonds);
        diamond.destroy();
    });
}

}  // namespace

void CarPropsDiamond::loadFields(const Fields& fields) {
    fields.read("count", count);
    fields.read("eftDiamondPath", eftDiamondPath);
}

void CarPropsDiamond::OnDead() {
    if (!LevelRuntime::player()) return;
    for (int index = 0; index < std::min(count, mostShown); ++index) {
        SceneObject* diamond = ResHelper::Instantiate(eftDiamondPath, LevelRuntime::root());
        if (!diamond) break;
        diamond->setPosition(car->object().position() + randomOffset(4));
        // They leave one after another: the first after 0.7 seconds, the 25th after 1.18.
        ObjectTimers::delayedCall(diamond, 0.7f + 0.02f * static_cast<float>(index),
                                  [diamond] { flyToPlayer(*diamond); });
    }
    credit();
}

void CarPropsDiamond::credit() const {
    LevelRuntime& level = *LevelRuntime::Singleton();
    // On a diamond reward level the amount only goes into the level's statistics; the archive is
    // left alone here.
    if (level.levelCfg->type() == LevelType::DiamondReward) {
        level.statistics.curLevelGetDiamond += count;
        return;
    }
    Archive::AddDiamond(count);
    GameEvents::itemsGained(ItemId::Diamond, count, "normal_result");
}

}  // namespace ironlane
