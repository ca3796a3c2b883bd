#pragma once

#include <array>

#include "bake/layouts/value.h"
#include "platform/ui/layout.h"
#include "platform/ui/widget.h"

namespace ironlane::bake {

/// The placing keys of an element. They are read in layers, each of which overrules what it contradicts.
class Placement {
public:
    static bool isKey(std::string_view key);

    void read(const Value& keys);
    /// `lineHeight` is the height of a text that was given none, and 0 for anything else.
    ui::Setting toSetting(float lineHeight, bool hasImage) const;

private:
    struct Axis {
        std::optional<ui::Length> start, end, centre, size;
        bool fitsContent = false;

        void overlay(const Axis& layer);
        void appendTo(std::vector<float>& numbers, float defaultSize, bool hasImage) const;
    };

    std::array<Axis, 2> axes;
};

}  // namespace ironlane::bake
