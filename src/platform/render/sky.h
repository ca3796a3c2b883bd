#pragma once

#include "platform/render/mesh.h"

namespace ironlane {

class Fields;

/// A gradient from the fog's colour at the horizon up to the zenith, with a sun, stars, clouds and distant ridges cut
/// out of flat colour. It also tints the light of what is seen under it.
class Sky {
public:
    /// Reads the keys of docs/formats/drawing.md.
    explicit Sky(const Fields& fields);

    Color zenith{1};
    Color middle{1};       ///< About 12 degrees above the horizon.
    Color sunTint{1};      ///< Multiplies the sunlight.
    Color ambientTint{1};  ///< Multiplies the ambient light.
    Mesh mesh;             ///< Of directions, in painting order.
};

}  // namespace ironlane
