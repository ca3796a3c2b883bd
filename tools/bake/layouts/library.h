#pragma once

#include "bake/layouts/value.h"
#include "platform/math/color.h"

namespace ironlane::bake {

/// The definitions of all layout files, by name.
class Library {
public:
    struct Definition {
        std::string name;
        std::string package;
        Source source;

        std::string url() const { return package + '/' + name; }
    };

    void add(const std::string& package, const Source& file);

    const std::map<std::string, Definition>& components() const { return componentsByName; }
    // These fail, at the place of `name`, when there is none.
    const Definition& component(const Value& name) const;
    Value style(const Value& name) const;
    /// "#rrggbb", "#rrggbbaa" or a name, each with an optional "/alpha".
    Color color(const Value& name) const;

private:
    std::map<std::string, Definition> colorsByName;
    std::map<std::string, Definition> stylesByName;
    std::map<std::string, Definition> componentsByName;
};

}  // namespace ironlane::bake
