#include "app/logic_scenes.h"

#include "framework/logic_scene_manager.h"
#include "modes/board/da_fu_weng_scene.h"
#include "modes/boss/boss_scene.h"
#include "modes/challenge/one_life_pass_scene.h"
#include "modes/run/main_scene.h"
#include "modes/showroom/cars_scene.h"
#include "modes/showroom/shop_scene.h"

namespace ironlane {
namespace {

template <class Scene>
void add() {
    LogicSceneManager::Singleton().RegisterScene<Scene>();
}

}  // namespace

void registerLogicScenes() {
    // Home, and the levels of the main road
    add<MainScene>();
    // Boss fights
    add<BossScene>();
    // The one-life challenge
    add<OneLifePassScene>();
    // The dice board
    add<DaFuWengScene>();
    // The garage
    add<CarsScene>();
    // The shop
    add<ShopScene>();
}

}  // namespace ironlane
