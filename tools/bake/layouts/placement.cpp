/*
 * Reads the placing keys of an element and turns them into numbers for each axis. Each read()
 * builds a layer for both axes, refuses contradictions within it and lays it over what earlier
 * layers left, so the order of the reads decides which one wins. toSetting() then resolves what is
 * still open into an anchor, a pivot, a length and a way of sizing, the horizontal axis first.
 */
#include "bake/layouts/placement.h"

namespace ironlane::bake {
namespace {

using ui::Length;

constexpr std::string_view placingKeys[] = {"left", "right", "top", "bottom", "x", "y", "at", "w", "h", "size", "fill"};

/// "40", "50%" or "50%-20".
std::optional<Length> lengthOf(const Value& value) {
    if (!value) return {};
    const std::string text = value.text();
    const std::size_t percent = text.find('%');
    // Without a percent sign the whole value is units. "50%-20" splits into a share of 0.5 and -20
    // units, and "50%" has 0 units.
    if (percent == text.npos) return Length{value.number()};
    const std::string rest = text.substr(percent + 1);
    return Length{rest.empty() ? 0 : value.numberIn(rest), value.numberIn(text.substr(0, percent)) / 100};
}

/// The single key if it is there, or else its part of the combined one, whose items repeat.
Value pick(const Value& single, const Value& combined, std::size_t index, std::size_t parts) {
    if (single || !combined) return single;
    const auto items = combined.items();
    // The item count has to divide the number of parts. `fill` has four, in the order left, top,
    // right, bottom: two items give the first to left and right and the second to top and bottom,
    // while three items fail.
    if (items.empty() || parts % items.size() != 0) combined.fail("has the wrong number of values");
    return items[index % items.size()];
}

}  // namespace

bool Placement::isKey(std::string_view key) {
    return std::ranges::count(placingKeys, key) > 0;
}

void Placement::read(const Value& keys) {
    for (const int axis : {0, 1}) {
        Axis layer;
        layer.start = lengthOf(pick(keys[axis ? "top" : "left"], keys["fill"], axis, 4));
        layer.end = lengthOf(pick(keys[axis ? "bottom" : "right"], keys["fill"], axis + 2, 4));
        layer.centre = lengthOf(pick(keys[axis ? "y" : "x"], keys["at"], axis, 2));
        const Value size = pick(keys[axis ? "h" : "w"], keys["size"], axis, 2);
        layer.fitsContent = size && size.text() == "auto";
        // "auto" still sets a size, of zero length, so that overlay() sees the layer as having one
        // and replaces an earlier size.
        layer.size = layer.fitsContent ? Length() : lengthOf(size);
        if (layer.centre && (layer.start || layer.end)) keys.fail("is placed both by its centre and by an edge");
        if (layer.start && layer.end && layer.size) keys.fail("has a size and both of its edges");
        axes[axis].overlay(layer);
    }
}

void Placement::Axis::overlay(const Axis& layer) {
    const bool stretched = start && end;
    const bool anchors = layer.start || layer.end;
    // Old edges go when the layer centres, gives an edge to an axis that wasn't stretched, or
    // gives a size to one that was. So `left` followed by `right` moves the element to the right,
    // but a new `left` on a stretched axis keeps the old `right`.
    if (layer.centre || (anchors && !stretched) || (stretched && layer.size)) start = end = {};
    if (layer.start) start = layer.start;
    if (layer.end) end = layer.end;
    if (layer.centre || anchors) centre = layer.centre;
    // Two edges already determine the length, so an older size is dropped even though the layer
    // has none.
    if (layer.size || (start && end)) {
        size = layer.size;
        fitsContent = layer.fitsContent;
    }
}

void Placement::Axis::appendTo(std::vector<float>& numbers, float defaultSize, bool hasImage) const {
    const Length before = start.value_or(Length()), after = end.value_or(Length()), off = centre.value_or(Length());
    // What the parent leaves between the edges: 10 before and 20 after give the full share less 30
    // units.
    const Length rest{-before.units - after.units, 1 - before.share - after.share};
    const bool sizeIsOpen = !size && !(start && end);
    const Length length = size ? *size : sizeIsOpen && defaultSize > 0 ? Length{defaultSize} : rest;
    // An end edge is measured back from the far side, so 20 becomes a share of 1 and -20 units. A
    // centre is an offset from the middle, hence the added 0.5.
    const Length anchor = start ? before
                          : end ? Length{-after.units, 1 - after.share}
                                : Length{off.units, off.share + 0.5f};
    const ui::Sizing sizing = fitsContent              ? ui::Sizing::FitContent
                              : sizeIsOpen && hasImage ? ui::Sizing::Natural
                                                       : ui::Sizing::Given;
    numbers.insert(numbers.end(), {anchor.units, anchor.share,
                                   start ? 0
                                   : end ? 1
                                         : 0.5f,
                                   length.units, length.share, static_cast<float>(sizing)});
}

ui::Setting Placement::toSetting(float lineHeight, bool hasImage) const {
    ui::Setting setting{ui::Property::Placement};
    axes[0].appendTo(setting.numbers, 0, hasImage);
    // The line height applies to the vertical axis alone; an open width gets no default.
    axes[1].appendTo(setting.numbers, lineHeight, hasImage);
    return setting;
}

}  // namespace ironlane::bake
