#pragma once

namespace ironlane {

/// Tells the scene manager of every logic scene.
void registerLogicScenes();

}  // namespace ironlane
