#pragma once

namespace ironlane {

/// Names the game's components that templates may carry.
void registerGameComponents();

}  // namespace ironlane
