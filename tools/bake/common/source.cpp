/*
 * Wraps a parsed YAML tree in values that carry their file and line, so that a fault can name its
 * place. parse() makes the root, and lookups make their results through child(), which passes the
 * shared file name on. A key that isn't there gives a value without a node, while a key with
 * nothing after it gives a node that is null; the two are treated differently. Typed reading goes
 * through text() and ends in fail() when the value does not fit.
 */
#include "bake/common/source.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include "bake/common/step.h"

namespace ironlane::bake {
namespace {

template <class Number>
std::optional<Number> parseNumber(const std::string& text) {
    // Keeps out "inf" and "nan", which from_chars would read as a double.
    if (text.empty() || text.find_first_not_of("0123456789-+.eE") != std::string::npos) return std::nullopt;
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text has to be used up: as an int, "1.5" stops at the point and gives nothing. A
    // number too large for the type gives nothing either.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace

Source Source::load(const std::string& file) {
    return parse(readFile(file), file);
}

Source Source::parse(const std::string& text, const std::string& fileName) {
    Source origin;
    origin.file = std::make_shared<std::string>(fileName);
    try {
        return origin.child(YAML::Load(text));
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0.
        throw Error(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Source Source::child(const YAML::Node& value) const {
    Source result = *this;
    result.node = std::make_shared<YAML::Node>(value);
    // A node without a mark keeps the line of the value it was found in.
    if (!value.Mark().is_null()) result.line = value.Mark().line + 1;
    return result;
}

bool Source::isMap() const {
    return node && node->IsMap();
}

bool Source::isList() const {
    return node && node->IsSequence();
}

bool Source::isScalar() const {
    return node && node->IsScalar();
}

Source Source::operator[](std::string_view key) const {
    if (isMap()) {
        for (const auto& entry : *node) {
            if (entry.first.Scalar() == key) return child(entry.second);
        }
    }
    // Keeps the place of the value that was searched, so that at() can report where the key is
    // missing.
    Source absent = *this;
    absent.node = nullptr;
    return absent;
}

Source Source::at(std::string_view key) const {
    Source value = (*this)[key];
    if (!value) fail(fmt::format("\"{}\" is missing", key));
    return value;
}

std::vector<Source> Source::items() const {
    if (!node || node->IsNull()) return {};
    if (!isList()) return {*this};
    std::vector<Source> result;
    for (const auto& item : *node) result.push_back(child(item));
    return result;
}

std::vector<std::pair<std::string, Source>> Source::entries() const {
    if (!node || node->IsNull()) return {};
    if (!isMap()) fail("expected keys and values");
    std::vector<std::pair<std::string, Source>> result;
    for (const auto& entry : *node) result.emplace_back(entry.first.Scalar(), child(entry.second));
    return result;
}

void Source::allowKeys(std::initializer_list<std::string_view> keys) const {
    // Lists and scalars already fail in entries(), while an absent value passes.
    for (const auto& [key, value] : entries()) {
        if (std::ranges::find(keys, key) == keys.end()) value.fail(fmt::format("unknown key \"{}\"", key));
    }
}

// A key written without a value is present but is no scalar, so it fails here and does not get the
// fallback.
std::string Source::text() const {
    if (!isScalar()) fail("expected a single value");
    return node->Scalar();
}

int Source::integer() const {
    const auto value = parseNumber<int>(text());
    if (!value) fail(fmt::format("\"{}\" is not a whole number", text()));
    return *value;
}

double Source::number() const {
    const auto value = parseNumber<double>(text());
    if (!value) fail(fmt::format("\"{}\" is not a number", text()));
    return *value;
}

bool Source::flag() const {
    const std::string value = text();
    if (value != "true" && value != "false") fail(fmt::format("\"{}\" is neither true nor false", value));
    return value == "true";
}

std::vector<double> Source::numbers() const {
    std::vector<double> result;
    for (const Source& item : items()) result.push_back(item.number());
    return result;
}

nlohmann::json Source::toJson() const {
    if (isMap()) {
        auto object = nlohmann::json::object();
        for (const auto& [key, value] : entries()) object[key] = value.toJson();
        return object;
    }
    if (isList()) {
        auto array = nlohmann::json::array();
        for (const Source& item : items()) array.push_back(item.toJson());
        return array;
    }
    if (!isScalar()) return nullptr;
    const std::string value = text();
    // yaml-cpp gives quoted scalars the tag "!" and plain ones "?", so a 5 in quotes stays text.
    const bool quoted = node->Tag() == "!";
    if (quoted) return value;
    if (value == "true" || value == "false") return value == "true";
    // Whole numbers are tried first: 3 stays an integer and 3.0 becomes a double, as does
    // 3000000000, which is too large for a 32-bit int.
    if (const auto whole = parseNumber<int>(value)) return *whole;
    if (const auto real = parseNumber<double>(value)) return *real;
    return value;
}

std::string Source::where() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void Source::fail(std::string_view message) const {
    throw Error(fmt::format("{}: {}", where(), message));
}

}  // namespace ironlane::bake
