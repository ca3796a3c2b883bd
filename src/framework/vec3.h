#pragma once

namespace ironlane {

/// Three floats as the design data and the level files store them.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

}  // namespace ironlane
