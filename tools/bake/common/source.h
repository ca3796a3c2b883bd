#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace YAML {
class Node;
}

namespace ironlane::bake {

/// A fault in the content. The message starts with "file:line: ".
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a YAML source that knows where it was written. Reading it as the wrong thing throws an `Error`.
class Source {
public:
    /// An absent value.
    Source() = default;
    static Source load(const std::string& file);
    static Source parse(const std::string& text, const std::string& fileName);

    /// False for the value of a key that isn't there.
    explicit operator bool() const { return node != nullptr; }
    bool isMap() const;
    bool isList() const;
    bool isScalar() const;

    /// The value of an optional key.
    Source operator[](std::string_view key) const;
    /// The value of a key that must be there.
    Source at(std::string_view key) const;
    /// A list's items. An absent value has none, and anything else is its own only item.
    std::vector<Source> items() const;
    /// A map's keys and values in written order. An absent or empty value has none.
    std::vector<std::pair<std::string, Source>> entries() const;
    /// Refuses every other key.
    void allowKeys(std::initializer_list<std::string_view> keys) const;

    std::string text() const;
    int integer() const;
    double number() const;
    bool flag() const;
    std::vector<double> numbers() const;
    std::string text(std::string_view fallback) const { return *this ? text() : std::string(fallback); }
    int integer(int fallback) const { return *this ? integer() : fallback; }
    double number(double fallback) const { return *this ? number() : fallback; }
    bool flag(bool fallback) const { return *this ? flag() : fallback; }

    /// The same value as JSON. Unquoted scalars become numbers and booleans where they read as such.
    nlohmann::json toJson() const;

    /// "file:line".
    std::string where() const;
    [[noreturn]] void fail(std::string_view message) const;

private:
    Source child(const YAML::Node& value) const;

    std::shared_ptr<const YAML::Node> node;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace ironlane::bake
