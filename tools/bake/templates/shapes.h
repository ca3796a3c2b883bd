#pragma once

#include "bake/templates/keys.h"
#include "bake/templates/surface.h"

namespace ironlane::bake {

/// The shape that a part names, placed by `frame`; empty when it names none. A shape that `stands` has its underside at
/// the frame's origin.
Surface readShape(Keys& part, const Paint& paint, const Matrix4& frame, bool stands);

}  // namespace ironlane::bake
