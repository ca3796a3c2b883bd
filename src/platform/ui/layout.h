#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/transition.h"

namespace ironlane::ui {

enum class WidgetKind { Panel, Button, Progress, Combo, List, Loader, Label, Input, Image, Graph, Model };

/// What a layout can set, in the order in which it is set.
enum class Property {
    // Before the children are built.
    Image,
    Shape,
    Url,
    Fit,
    Flip,
    Border,
    BorderColor,
    Placement,
    Flow,
    Gap,
    Pad,
    Justify,
    Scroll,
    Clip,
    Cell,
    // After them.
    Cells,
    Mask,
    Hole,
    Radius,
    ShiftX,
    ShiftY,
    Width,
    Height,
    Pivot,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha,
    Tint,
    Grey,
    Visible,
    Touch,
    Opaque,
    Order,
    Data,
    Amount,
    Cut,
    Text,
    Icon,
    Pages,
    Link,
    Max,
    Value,
    Format,
    Prompt,
    Digits,
    MaxLength,
    // Of a label, or of a panel's title.
    Font,
    Color,
    Stroke,
    StrokeColor,
    Align,
    VerticalAlign,
    Bold,
    Wrap,
    Rich,
};

/// Where the size of one axis of a `Placement` comes from.
enum class Sizing { Given, FitContent, Natural };

struct Setting {
    /// A `Placement` has, for each axis: anchor units and share, align, size units and share, and a `Sizing`.
    static constexpr int numbersPerAxis = 6;

    Property property{};
    std::vector<float> numbers;  ///< A flag is 0 or 1, a choice its index, a colour four; a `Text` may have its id.
    std::string text;
};

/// Holds while a controller is on one of some pages.
struct Condition {
    int levelsUp = 0;  ///< From the widget to the panel that has the controller.
    std::string controller;
    std::vector<int> pages;
};

struct Rule {
    Condition condition;
    std::vector<Setting> settings;
};

struct ControllerLayout {
    std::string name;
    std::vector<std::string> pages;
};

struct TrackLayout {
    int target = 0;  ///< Counts widgets depth first from the transition's panel, which is 0.
    Property property{};
    std::vector<Keyframe> keys;
};

struct TransitionLayout {
    std::string name;
    Repeat repeat = Repeat::Once;
    bool automatic = false;
    std::vector<TrackLayout> tracks;
};

/// A widget as it is baked, with every component that it uses written out.
struct Layout {
    std::string name;
    WidgetKind kind = WidgetKind::Panel;
    std::string url;  ///< Of the component that it is an instance of; empty for what was written in place.
    bool guest = false;
    std::vector<Setting> settings;
    std::vector<Condition> shownWhen;
    std::vector<Rule> rules;         ///< The last that holds wins.
    std::vector<Setting> fallbacks;  ///< For each property of the rules, its value while none holds.
    std::vector<ControllerLayout> controllers;
    std::vector<TransitionLayout> transitions;
    std::vector<Layout> children;

    std::string toBytes() const;
    /// Nothing for a damaged file.
    static std::optional<Layout> fromBytes(std::string_view bytes);
};

}  // namespace ironlane::ui
