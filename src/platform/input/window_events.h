#pragma once

namespace ironlane {

/// Hands what happened to the window to the input queue and the engine. Called before each frame of a real window.
void pumpWindowEvents();

}  // namespace ironlane
