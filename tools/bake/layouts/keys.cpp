/*
 * Holds the table of layout keys and turns the value of a key into a setting of a widget.
 * Key::find looks up an entry by name, and Key::read then lets the type of that entry decide how
 * the value is parsed and whether it lands in the numbers or the text of the setting. Component
 * and colour names are resolved through the library, while images and text ids are required from
 * the catalogue along the way.
 */
#include "bake/layouts/keys.h"

namespace ironlane::bake {
namespace {

using ui::Property;
using ui::WidgetKind;
using enum Key::Type;

// Has all bits set, so a test against the bit of a kind succeeds whichever kind it is.
constexpr Kinds any = ~0u;
constexpr Kinds buttons = bitOf(WidgetKind::Button) | bitOf(WidgetKind::Combo);
constexpr Kinds bars = bitOf(WidgetKind::Progress), lists = bitOf(WidgetKind::List);
constexpr Kinds loaders = bitOf(WidgetKind::Loader), inputs = bitOf(WidgetKind::Input);
// Buttons, bars and lists count as panels here, and texts, images and shapes build on that. A kind
// added to this mask gains the keys of all four groups, and hasChildren becomes true for it.
constexpr Kinds panels = bitOf(WidgetKind::Panel) | buttons | bars | lists;
constexpr Kinds texts = panels | bitOf(WidgetKind::Label) | inputs;
constexpr Kinds images = panels | bitOf(WidgetKind::Image);
constexpr Kinds shapes = panels | bitOf(WidgetKind::Graph);

// The fallback is YAML, which is why an empty text is written as two quotes: a bare empty fallback
// means that there is none. `text` and `textId` set the same property, so a map by property, such
// as Element::Look::entries, has room for one of them.
const Key keys[] = {
    {"image", Property::Image, Image, images, "''"},
    {"shape", Property::Shape, Gradient, shapes, "clear"},
    {"loader", Property::Url, Url, loaders, "''"},
    {"fit", Property::Fit, Choice, images | loaders, "contain", {"contain", "cover", "stretch"}},
    {"flip", Property::Flip, Choice, images | loaders, "none", {"none", "x", "y", "xy"}},
    {"border", Property::Border, Number, shapes, "0"},
    {"borderColor", Property::BorderColor, Color, shapes, "white"},
    {"flow", Property::Flow, Choice, panels, "", {"none", "column", "row", "grid"}},
    {"gap", Property::Gap, Pair, panels, "0"},
    {"pad", Property::Pad, Number, panels, "0"},
    {"justify", Property::Justify, Choice, panels, "", {"start", "center", "end"}},
    {"scroll", Property::Scroll, Choice, panels, "", {"x", "y"}},
    {"clip", Property::Clip, Flag, panels | loaders, "false"},
    {"list", Property::Cell, Component, lists},
    {"cells", Property::Cells, Number, lists},
    {"mask", Property::Mask, Text, panels, "''"},
    {"hole", Property::Hole, Text, panels, "''"},
    {"radius", Property::Radius, Number, any, "0"},
    {"dx", Property::ShiftX, Number, any, "0"},
    {"dy", Property::ShiftY, Number, any, "0"},
    {"pivot", Property::Pivot, Pair, any, "0.5"},
    {"scale", Property::Scale, Number, any, "1"},
    {"scaleX", Property::ScaleX, Number, any, "1"},
    {"scaleY", Property::ScaleY, Number, any, "1"},
    {"rotation", Property::Rotation, Number, any, "0"},
    {"alpha", Property::Alpha, Number, any, "1"},
    {"tint", Property::Tint, Color, any, "white"},
    {"grey", Property::Grey, Flag, any, "false"},
    {"visible", Property::Visible, Flag, any, "true"},
    {"touch", Property::Touch, Flag, any, "true"},
    {"opaque", Property::Opaque, Flag, any},
    {"order", Property::Order, Number, any, "0"},
    {"data", Property::Data, Text, any, "''"},
    {"amount", Property::Amount, Number, any, "1"},
    {"cut",
     Property::Cut,
     Choice,
     any,
     "squeeze",
     {"squeeze", "right", "left", "up", "down", "clockwise", "anticlockwise"}},
    {"text", Property::Text, Text, texts},
    {"textId", Property::Text, TextId, texts},
    {"icon", Property::Icon, Url, panels},
    {"pages", Property::Pages, Pages, panels},
    {"link", Property::Link, Text, buttons},
    {"max", Property::Max, Number, bars, "100"},
    {"value", Property::Value, Number, bars, "0"},
    {"format", Property::Format, Choice, bars, "fraction", {"fraction", "percent", "value", "none"}},
    {"input", Property::Prompt, Text, inputs, "''"},
    {"digits", Property::Digits, Flag, inputs, "false"},
    {"maxLength", Property::MaxLength, Number, inputs},
    {"font", Property::Font, Number, texts, "32"},
    {"color", Property::Color, Color, texts, "white"},
    {"stroke", Property::Stroke, Number, texts, "3"},
    {"strokeColor", Property::StrokeColor, Color, texts, "'#0a122e'"},
    {"align", Property::Align, Choice, texts, "center", {"left", "center", "right", "start", "end"}},
    {"valign", Property::VerticalAlign, Choice, texts, "middle", {"top", "middle", "bottom"}},
    {"bold", Property::Bold, Flag, texts, "true"},
    {"wrap", Property::Wrap, Flag, texts, "true"},
    {"rich", Property::Rich, Flag, texts, "false"},
};

/// Both parts of a value that may give one for the two.
std::array<Value, 2> pairOf(const Value& value) {
    // With one item, front and back are the same one, so a single 8 gives 8 and 8. Two items keep
    // their written order.
    const auto items = value.items();
    if (items.empty() || items.size() > 2) value.fail("expected one value or two");
    return {items.front(), items.back()};
}

// Adds four numbers for a colour, so a Gradient setting ends up with eight, those of the first
// colour in front.
void append(std::vector<float>& numbers, ironlane::Color color) {
    numbers.insert(numbers.end(), {color.r, color.g, color.b, color.a});
}

}  // namespace

// Loaders count too, as they can show a component. When this is false for a child,
// compileTransitions puts its `play` among the transitions of the panel around it.
bool hasChildren(WidgetKind kind) {
    return bitOf(kind) & (panels | loaders);
}

// Compares names exactly and returns a pointer into the static table, so Element::Entry can hold
// on to it without owning it.
const Key* Key::find(std::string_view name) {
    const auto found = std::ranges::find(keys, name, &Key::name);
    return found == std::end(keys) ? nullptr : found;
}

ui::Setting Key::read(const Value& value, const Library& library, Catalogue& catalogue) const {
    ui::Setting setting{property};
    switch (type) {
    case Number: setting.numbers = {value.number()}; break;
    case Flag: setting.numbers = {static_cast<float>(value.flag())}; break;
    // Stores the index and not the word: a `fit` of cover becomes 1. Reordering the choices in the
    // table therefore changes the baked numbers.
    case Choice: setting.numbers = {static_cast<float>(value.choice(choices))}; break;
    case Color: append(setting.numbers, library.color(value)); break;
    case Text: setting.text = value.text(); break;
    // Empty text stands for no component and skips the lookup, which would search for an empty
    // name.
    case Component: setting.text = value.text().empty() ? "" : library.component(value).url(); break;
    case Pair:
        for (const Value& part : pairOf(value)) setting.numbers.push_back(part.number());
        break;
    case Gradient:
        for (const Value& part : pairOf(value)) append(setting.numbers, library.color(part));
        break;
    case TextId:
        // An id has to parse as a number, yet the catalogue is asked for it as text.
        setting.numbers = {value.number()};
        catalogue.require("text", value.text(), value.where());
        break;
    case Url:
        // A component wins over an image of the same name and is stored by its url, package/name.
        // It isn't required from the catalogue, as the library has just confirmed it. Other names
        // go on to be treated as images.
        if (library.components().contains(value.text())) return {property, {}, library.component(value).url()};
        [[fallthrough]];
    case Image:
        setting.text = value.text();
        if (!setting.text.empty()) catalogue.require("image", setting.text, value.where());
        break;
    case Pages:
        // Joins the pairs into one text with a slash after each part: {tab: home, mode: big}
        // becomes tab/home/mode/big/.
        for (const auto& [controller, page] : value.entries()) setting.text += controller + '/' + page.text() + '/';
        break;
    }
    return setting;
}

}  // namespace ironlane::bake
