#pragma once

#include "framework/logic_scene_base.h"

namespace ironlane {

/// Has nothing in the world: it is there so that the level is hidden while the shop page shows.
class ShopScene final : public LogicSceneBase {
public:
    void Init() override { ExitDestory = false; }
};

}  // namespace ironlane
