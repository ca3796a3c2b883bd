/*
 * Takes a command's arguments one after another from the front of `remaining`. Each reader removes
 * what it reads, so calls must follow the order of the arguments, with `end` last to refuse
 * leftovers. Missing or unfit input throws a `CommandError` whose text names what was expected.
 */
#include "drive/arguments.h"
#include "platform/math/parse_number.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace ironlane::drive {
namespace {

constexpr std::string_view spaces = " \t\r";

template <class Number>
bool parse(std::string_view text, Number& number) {
    // Lets "+5" be read as 5.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto parsed = parseNumber<Number>(text);
    if (parsed) number = *parsed;
    return parsed.has_value();
}

}  // namespace

std::string Arguments::word(std::string_view what) {
    skipSpaces();
    if (remaining.empty()) throw CommandError(fmt::format("{} is missing", what));
    // Without a further space `find_first_of` gives `npos`, and `substr` then takes all that is
    // left.
    const std::string_view taken = remaining.substr(0, remaining.find_first_of(spaces));
    remaining.remove_prefix(taken.size());
    return std::string(taken);
}

int Arguments::choice(const std::vector<std::string_view>& choices) {
    const std::string listed = fmt::format("{}", fmt::join(choices, "|"));
    // The list doubles as the name of the argument, so a missing one is reported as "on|off is
    // missing".
    const std::string taken = word(listed);
    const auto found = std::ranges::find(choices, taken);
    if (found == choices.end()) throw CommandError(fmt::format("expected {}, not {}", listed, taken));
    return static_cast<int>(found - choices.begin());
}

int Arguments::integer(std::string_view what) {
    int value = 0;
    if (!parse(word(what), value)) throw CommandError(fmt::format("{} must be a whole number", what));
    return value;
}

double Arguments::number(std::string_view what, double least, double most) {
    double value = 0;
    // Written so that a NaN fails as well, since it compares false with both limits.
    if (parse(word(what), value) && least <= value && value <= most) return value;
    throw CommandError(fmt::format("{} must be a number from {} to {}", what, least, most));
}

std::string Arguments::rest() {
    skipSpaces();
    const std::string_view taken = std::exchange(remaining, {});
    // For blank input `npos + 1` wraps to 0 and gives an empty string.
    return std::string(taken.substr(0, taken.find_last_not_of(spaces) + 1));
}

void Arguments::end() {
    if (const std::string extra = rest(); !extra.empty()) throw CommandError("unexpected argument: " + extra);
}

void Arguments::skipSpaces() {
    // `npos` means only spaces are left, and the minimum then removes them all.
    remaining.remove_prefix(std::min(remaining.find_first_not_of(spaces), remaining.size()));
}

}  // namespace ironlane::drive
