#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ironlane::bake {

/// The value of a name, or nothing for an unknown one.
using Variables = std::function<std::optional<double>(const std::string& name)>;

/// Draws a number from 0 up to but not including 1.
using Chance = std::function<double()>;

/// Arithmetic with + - * / % ^, comparisons (1 or 0), brackets, names (which may end in ".x", ".y" or ".z"), and min,
/// max, abs, floor, round, sqrt, mix, if, and sin, cos and tan of degrees. `round(x, 50)` rounds to fifties. With a
/// `chance` there are also `rand(low, high)` and `pick(a, b, ...)`. Throws `std::invalid_argument`.
double evaluate(std::string_view formula, const Variables& variables, const Chance& chance = {});

/// The length of the name that `text` starts with.
std::size_t nameLength(std::string_view text);

}  // namespace ironlane::bake
