/*
 * Makes the components that templates may carry known to the registry, the battle's through
 * registerBattleComponents; Game::start calls it before it loads the first scene.
 */
#include "app/game_components.h"

#include "battle/battle_components.h"
#include "framework/fog_enable_for_camera.h"
#include "framework/global_render_param.h"
#include "framework/ui/ui_model_depth_sort.h"
#include "platform/scene/component_registry.h"

namespace ironlane {

void registerGameComponents() {
    registerBattleComponents();
    registerComponent<FogEnableForCamera>();
    registerComponent<GlobalRenderParam>();
    registerComponent<UIModelDepthSort>();
}

}  // namespace ironlane
