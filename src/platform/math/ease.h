#pragma once

#include <optional>
#include <string_view>

namespace ironlane {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

/// Maps progress 0..1 through the curve.
float applyEase(Ease ease, float progress);
/// The ease named like its member, starting in lower case: "outBack".
std::optional<Ease> parseEase(std::string_view name);

}  // namespace ironlane
