#pragma once

#include "platform/render/draw_list.h"

/// Issues the draw calls of a view, into the framebuffer and viewport that are set.
namespace ironlane::ScenePainter {

/// The half of the view's sky that lies above the horizon.
void paintSky(const View& view);
void paint(DrawList& list);
/// Sets the state that flat, blended drawing expects.
void resetState();

}  // namespace ironlane::ScenePainter
