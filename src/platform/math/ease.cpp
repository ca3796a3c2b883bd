/*
 * Shapes progress along named curves and looks a curve up by its name. `applyEase` clamps first
 * and settles both ends itself, so the formulas serve only what lies between; several Out curves
 * are an In curve run backwards on `rest`. `parseEase` casts a position in its list to the enum,
 * so both must keep the same order.
 */
#include "platform/math/ease.h"

#include <array>

#include "platform/math/scalar.h"

namespace ironlane {
namespace {

float inBack(float t) {
    constexpr float overshoot = 1.70158f;
    // Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float outBounce(float t) {
    // The arcs meet at height 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, the second
    // 0.25 + 0.75 = 1.
    const auto arc = [t](float centre, float lowest) { return 7.5625f * (t - centre) * (t - centre) + lowest; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float applyEase(Ease ease, float progress) {
    const float t = clamp01(progress);
    const float rest = 1 - t;
    // Keeps the ends exact: the elastic formula alone would finish at about 1.0005.
    if (t == 0 || t == 1) return t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(rest);
    case Ease::OutBounce: return outBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * pi * 20 / 3);
    }
    return t;
}

std::optional<Ease> parseEase(std::string_view name) {
    constexpr std::array<std::string_view, 12> names{"linear",  "inQuad",   "outQuad",   "inOutQuad",
                                                     "inCubic", "outCubic", "inQuart",   "inOutSine",
                                                     "inBack",  "outBack",  "outBounce", "outElastic"};
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Ease>(found - names.begin());
}

}  // namespace ironlane
