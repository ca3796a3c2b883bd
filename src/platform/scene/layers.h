#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ironlane {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask();

constexpr LayerMask layerBit(int layer) {
    return LayerMask(1) << (layer & 31);
}

/// The layers, from the asset "layers.json": `{"names": {"Road": 8, ...}, "touching": [[8, 10], ...]}`.
/// Layer 0 is "Default".
namespace Layers {
/// -1 for an unknown name.
int number(std::string_view name);
/// The layers whose colliders collide with, and trigger, those of this one.
LayerMask touching(int layer);
}  // namespace Layers

}  // namespace ironlane
