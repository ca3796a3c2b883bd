/*
 * Registers the battle's component types under which templates can name them. Game::start gets
 * here through registerGameComponents, before the first scene loads. A new component that a
 * template carries needs an entry here; one that code attaches with addComponent does not, as
 * Boss::addTo shows with Boss1 and Boss2.
 */
#include "battle/battle_components.h"

#include "battle/camera/follow_camera.h"
#include "battle/cars/car_props_diamond.h"
#include "battle/cars/car_props_hp_bar.h"
#include "battle/cars/car_rank_bar.h"
#include "battle/effects/plane_reflection.h"
#include "battle/effects/weapon_trail.h"
#include "battle/level/level_editor.h"
#include "battle/level/level_runtime.h"
#include "battle/props/map_props.h"
#include "battle/props/map_props_animated.h"
#include "battle/props/map_props_auto_run.h"
#include "battle/props/map_props_end.h"
#include "battle/props/map_props_obstacle.h"
#include "battle/props/map_props_pick_ups.h"
#include "battle/props/map_props_vehicle.h"
#include "battle/props/props_dead.h"
#include "platform/scene/component_registry.h"

namespace ironlane {

void registerBattleComponents() {
    registerComponent<FollowCamera>();
    registerComponent<CarPropsDiamond>();
    // Boss::Init looks for this component on the health bar that it instantiates. Without it the
    // bar would still appear, but would not be lifted clear of a tall boss.
    registerComponent<CarPropsHpBar>();
    registerComponent<CarRankBar>();
    registerComponent<PlaneReflection>();
    registerComponent<WeaponTrail>();
    registerComponent<LevelEditor>();
    registerComponent<LevelRuntime>();
    registerComponent<MapPropsAccelerator>();
    registerComponent<MapPropsAIStartPoint>();
    registerComponent<MapPropsAirObstacle>();
    registerComponent<MapPropsAnimated>();
    registerComponent<MapPropsAutoRun>();
    registerComponent<MapPropsEnd>();
    registerComponent<MapPropsObstacle>();
    registerComponent<ObstacleCollisionHolder>();
    registerComponent<MapPropsDiamond>();
    registerComponent<MapPropsEnergy>();
    registerComponent<MapPropsVehicle>();
    registerComponent<PropsDead>();
}

}  // namespace ironlane
