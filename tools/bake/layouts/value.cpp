#include "bake/layouts/value.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace ironlane::bake {
namespace {

constexpr std::string_view nameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

Value::Value(Source written, std::shared_ptr<const Params> scope)
    : source(std::move(written)), params(std::move(scope)) {
    if (!source || !source.isScalar()) return;
    const std::string whole = source.text();
    if (whole.size() > 1 && whole[0] == '$' && whole.find_first_not_of(nameLetters, 1) == whole.npos)
        *this = Value(parameter(whole.substr(1)));
}

const Value& Value::parameter(const std::string& name) const {
    if (!params || !params->contains(name)) fail("unknown parameter $" + name);
    return params->at(name);
}

std::string Value::substitute(const std::string& written) const {
    const std::size_t start = written.find('$');
    if (start == written.npos || start + 1 == written.size()) return written;
    const bool braced = written[start + 1] == '{';
    const std::size_t first = start + 1 + braced;
    const std::size_t end = std::min(written.find_first_not_of(nameLetters, first), written.size());
    return written.substr(0, start) + parameter(written.substr(first, end - first)).text() +
           substitute(written.substr(std::min(end + braced, written.size())));
}

std::vector<Value> Value::items() const {
    std::vector<Value> values;
    for (const Source& item : source.items()) values.emplace_back(item, params);
    return values;
}

std::vector<std::pair<std::string, Value>> Value::entries() const {
    std::vector<std::pair<std::string, Value>> values;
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
    if (part.starts_with('+')) part.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
    if (error != std::errc() || end != part.end()) fail(fmt::format("\"{}\" is no number", part));
    return number;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(separator));
        if (const std::size_t first = part.find_first_not_of(' '); first != part.npos)
            parts.emplace_back(part.substr(first, part.find_last_not_of(' ') + 1 - first));
        text.remove_prefix(std::min(text.size(), part.size() + 1));
    }
    return parts;
}

}  // namespace ironlane::bake
