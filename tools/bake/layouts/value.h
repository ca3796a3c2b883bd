#pragma once

#include <map>
#include <optional>

#include "bake/common/source.h"

namespace ironlane::bake {

/// A value of a layout source, read with the parameters of the component that it was written in.
class Value {
public:
    using Params = std::map<std::string, Value>;

    Value() = default;
    /// A value that is nothing but "$name" becomes that parameter's, whatever its shape.
    explicit Value(Source source, std::shared_ptr<const Params> params = {});

    explicit operator bool() const { return static_cast<bool>(source); }
    bool isMap() const { return source.isMap(); }
    bool isList() const { return source.isList(); }
    bool isScalar() const { return source.isScalar(); }
    Value operator[](std::string_view key) const { return Value(source[key], params); }
    std::vector<Value> items() const;
    std::vector<std::pair<std::string, Value>> entries() const;

    std::string text() const;
    float number() const { return numberIn(text()); }
    bool flag() const { return choice({"false", "true"}) == 1; }
    /// The index of its text among the names.
    int choice(const std::vector<std::string_view>& names) const;
    /// Reads a part of this value, or its key.
    float numberIn(std::string_view part) const;

    std::string where() const { return source.where(); }
    [[noreturn]] void fail(std::string_view message) const { source.fail(message); }

private:
    std::string substitute(const std::string& written) const;
    /// The value of a formula over the parameters.
    double calculated(std::string_view formula) const;
    const Value& parameter(const std::string& name) const;

    Source source;
    std::shared_ptr<const Params> params;
};

/// The parts between separators, without blanks around them.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace ironlane::bake
