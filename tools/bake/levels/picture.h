#pragma once

#include <functional>
#include <string>

#include "platform/math/vector.h"

namespace ironlane::bake {

/// The bytes of a PNG whose colours, each 0..1, come from texture coordinates; v = 0 is the bottom row.
std::string paintPng(int width, int height, const std::function<Vector3(float u, float v)>& colorAt);

}  // namespace ironlane::bake
