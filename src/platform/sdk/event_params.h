#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ironlane {

/// One parameter of an analytics event.
struct EventParam {
    using Value = std::variant<int, std::int64_t, float, double, std::string>;

    EventParam(std::string_view name, std::string_view text) : name(name), value(std::string(text)) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> EventParam(std::string_view name, Number number)
        : name(name), value(number) {}

    /// Numbers in their shortest form that reads back the same.
    std::string text() const;

    std::string name;
    Value value;
};

/// An event's parameters, in the order they were first set: `{{"result", "fail"}, {"kill", 3}}`.
class EventParams {
public:
    EventParams() = default;
    EventParams(std::initializer_list<EventParam> params);

    /// Both replace what has the same name.
    EventParams& set(EventParam param);
    EventParams& setAll(const EventParams& others);

    /// Null when there is none of that name.
    const EventParam* find(std::string_view name) const;
    /// The same, with every value as text.
    EventParams asText() const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }

private:
    std::vector<EventParam> entries;
};

}  // namespace ironlane
