#pragma once

#include "platform/render/draw_list.h"

/// Issues the draw calls of a view, into the framebuffer and viewport that are set.
namespace ironlane::ScenePainter {

/// With the view's sky, if it has one: the half that lies above the horizon.
void paint(DrawList& list);
/// Hands what has been drawn so far to a software driver, which paints it while the game goes on.
void handOver();
/// Sets the state that flat, blended drawing expects.
void resetState();

}  // namespace ironlane::ScenePainter
