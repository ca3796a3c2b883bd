#pragma once

namespace ironlane {

/// Registers the components that the templates of cars, weapons, props and the level root name.
void registerBattleComponents();

}  // namespace ironlane
