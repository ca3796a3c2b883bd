#pragma once

#include "platform/scene/component.h"

namespace ironlane {

/// Marks the object on which an authoring tool would work. It has no behaviour in the game.
class LevelEditor final : public Component {};

}  // namespace ironlane
