#pragma once

#include "bake/common/catalogue.h"
#include "bake/layouts/library.h"
#include "platform/ui/layout.h"

namespace ironlane::bake {

/// One bit for each `ui::WidgetKind`.
using Kinds = unsigned;

constexpr Kinds bitOf(ui::WidgetKind kind) {
    return 1u << static_cast<int>(kind);
}

bool hasChildren(ui::WidgetKind kind);

/// A key of a layout that sets one property.
struct Key {
    enum class Type { Number, Pair, Flag, Choice, Color, Gradient, Text, TextId, Image, Url, Component, Pages };

    std::string_view name;
    ui::Property property;
    Type type;
    Kinds kinds;                ///< What it applies to.
    std::string_view fallback;  ///< As YAML, the value when it isn't given; empty when pages cannot rely on one.
    std::vector<std::string_view> choices;

    /// Null for an unknown name.
    static const Key* find(std::string_view name);

    /// Notes the images and texts that it names in the catalogue.
    ui::Setting read(const Value& value, const Library& library, Catalogue& catalogue) const;
};

}  // namespace ironlane::bake
