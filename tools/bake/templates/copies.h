#pragma once

#include "bake/templates/keys.h"
#include "platform/math/rotation.h"

namespace ironlane::bake {

/// One of the copies that a part asks for.
struct Copy {
    Scope scope;
    Matrix4 frame;     ///< Within the enclosing part.
    Vector3 signs{1};  ///< -1 on the axes in which it is reflected.
};

/// Reads a part's mirrors and repeats. A part with neither is its own only copy.
std::vector<Copy> readCopies(Keys& part, Scope scope);

}  // namespace ironlane::bake
