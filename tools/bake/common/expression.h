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

/// The length of the bracketed group that `text` starts with; all of it when the bracket is never closed.
std::size_t groupLength(std::string_view text);

/// How content puts values into a text, the same in tables, templates and layouts.
struct Substitution {
    std::function<bool(std::string_view name)> known;
    std::function<std::string(std::string_view name)> name;        ///< The text of a name; fails for an unknown one.
    std::function<std::string(std::string_view formula)> formula;  ///< Given with its brackets.
};

/// `written` with each `$(formula)`, `${name}` and `$name` replaced. A bare name is cut back at its last `_` for as
/// long as it is unknown, so that "$grade_big" is `grade` and "_big" unless there is a name `grade_big`.
std::string substitute(std::string_view written, const Substitution& with);

/// Whether all of `written` is one `$(formula)`.
bool isFormula(std::string_view written);

}  // namespace ironlane::bake
