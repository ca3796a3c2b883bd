/*
 * Reads layout values in the scope of the parameters they were written with. A value that is just
 * a parameter is swapped for it on construction; other text has its parameters and formulas filled
 * in whenever it is read. Numbers, flags and choices all go through text(), so they accept
 * parameters too, and failures are reported at the source of the value.
 */
#include "bake/layouts/value.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "bake/common/expression.h"

namespace ironlane::bake {
namespace {

constexpr std::string_view nameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

Value::Value(Source written, std::shared_ptr<const Params> scope)
    : source(std::move(written)), params(std::move(scope)) {
    if (!source || !source.isScalar()) return;
    const std::string whole = source.text();
    // "$size" is replaced as a whole, so maps and lists can be passed as parameters, while
    // "$size/2" has a character outside the name letters and stays text. The parameter brings its
    // own scope. It is copied before the assignment, which lets go of the scope that holds it.
    if (whole.size() > 1 && whole[0] == '$' && whole.find_first_not_of(nameLetters, 1) == whole.npos)
        *this = Value(parameter(whole.substr(1)));
}

const Value& Value::parameter(const std::string& name) const {
    if (!params || !params->contains(name)) fail("unknown parameter $" + name);
    return params->at(name);
}

std::string Value::substitute(const std::string& written) const {
    return bake::substitute(
        written, {.known = [&](std::string_view name) { return params && params->contains(std::string(name)); },
                  .name = [&](std::string_view name) { return parameter(std::string(name)).text(); },
                  .formula = [&](std::string_view formula) { return fmt::format("{:g}", calculated(formula)); }});
}

double Value::calculated(std::string_view formula) const {
    try {
        return evaluate(formula, [&](const std::string& name) -> std::optional<double> {
            if (!params || !params->contains(name)) return std::nullopt;
            return params->at(name).number();
        });
    } catch (const std::invalid_argument& fault) {
        // Turns a fault in the formula into a failure that names the place in the layout.
        fail(fmt::format("in \"{}\": {}", formula, fault.what()));
    }
}

std::vector<Value> Value::items() const {
    std::vector<Value> values;
    // Items inherit the parameters, so a $name deep inside a list or map still resolves.
    for (const Source& item : source.items()) values.emplace_back(item, params);
    return values;
}

std::vector<std::pair<std::string, Value>> Value::entries() const {
    std::vector<std::pair<std::string, Value>> values;
    // Keys are substituted as well, but only ever become text.
    for (const auto& [key, value] : source.entries()) values.emplace_back(substitute(key), Value(value, params));
    return values;
}

std::string Value::text() const {
    return substitute(source.text());
}

int Value::choice(const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, text());
    if (found == names.end()) fail(fmt::format("\"{}\" is none of {}", text(), fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

float Value::numberIn(std::string_view part) const {
    // from_chars takes no leading plus, which the rest of "50%+20" has.
    if (part.starts_with('+')) part.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
    // The whole part has to be used up, so "12px" fails instead of reading as 12.
    if (error != std::errc() || end != part.end()) fail(fmt::format("\"{}\" is no number", part));
    return number;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(separator));
        // Blank parts are dropped, not returned empty: "a / /b" split at slashes gives a and b.
        if (const std::size_t first = part.find_first_not_of(' '); first != part.npos)
            parts.emplace_back(part.substr(first, part.find_last_not_of(' ') + 1 - first));
        text.remove_prefix(std::min(text.size(), part.size() + 1));
    }
    return parts;
}

}  // namespace ironlane::bake
