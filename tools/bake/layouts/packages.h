#pragma once

#include <map>

#include "bake/common/step.h"

namespace ironlane::bake {

/// Bakes content/ui into assets/UI. Returns the binding headers by file name.
std::map<std::string, std::string> bakePackages(Step& step);

}  // namespace ironlane::bake
