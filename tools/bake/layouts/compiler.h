#pragma once

#include "bake/layouts/element.h"

namespace ironlane::bake {

/// Checks an expanded component and turns it into what the game reads.
class Compiler {
public:
    Compiler(const Library& library, Catalogue& catalogue) : library(library), catalogue(catalogue) {}

    ui::Layout compile(const Element& element);

private:
    ui::Setting settingOf(const Element& element, const Element::Entry& entry) const;
    ui::Setting fallbackOf(const Element& element, const Element::Entry& switched) const;
    ui::Condition conditionOf(const Element::Switch& written) const;
    void addRules(const Element& element, ui::Layout& layout) const;

    const Library& library;
    Catalogue& catalogue;
    std::vector<const Element*> lineage;  ///< From the component down to the element at hand.
};

/// Of a panel: its own transitions, its `play`, and that of the children that cannot hold one.
std::vector<ui::TransitionLayout> compileTransitions(const Element& panel);

}  // namespace ironlane::bake
