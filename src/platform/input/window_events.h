#pragma once

#include "platform/math/vector.h"

namespace ironlane {

/// Hands what happened to the window to the input queue and the engine. Called before each frame of a real window,
/// after its length was measured. While the window is minimised or hidden it waits until it is shown again.
void pumpWindowEvents();

/// A finger, or the mouse as finger 0, at a pixel of the window counted from its top left. Beside the screen it
/// starts nothing; one that is already down follows along the screen's edge.
void pressInWindow(Vector2 pixel, int finger = 0);
void moveInWindow(Vector2 pixel, int finger = 0);

}  // namespace ironlane
