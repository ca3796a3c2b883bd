#pragma once

#include <list>

#include "bake/layouts/keys.h"
#include "bake/layouts/placement.h"

namespace ironlane::bake {

/// A widget of a layout, with its styles, the components that it uses and their changes all taken in.
struct Element {
    struct Entry {
        const Key* key = nullptr;
        Value value;
    };

    /// The keys that pages can switch.
    struct Look {
        std::map<ui::Property, Entry> entries;
        Placement placement;
    };

    /// A `show` or one entry of a `when`.
    struct Switch {
        std::string condition;
        Value value;
        bool fromOutside = false;  ///< Written where the component is used, so it prefers the controllers there.
    };

    std::string name;
    std::vector<std::string> formerNames;  ///< Which the transitions of a used component still go by.
    Value origin;
    const Library::Definition* component = nullptr;  ///< What it is an instance of.
    std::optional<ui::WidgetKind> statedKind;
    bool guest = false;
    int serial = 0;  ///< Rises in the order in which elements are made.

    Look look;
    std::vector<Switch> shows;
    std::vector<Switch> rules;
    std::vector<ui::ControllerLayout> controllers;
    std::map<std::string, Value> transitions;
    Value play;
    std::list<Element> children;

    ui::WidgetKind kind() const;
    bool has(ui::Property property) const { return look.entries.contains(property); }
    /// Those of its controller of that name, or null.
    const std::vector<std::string>* pagesOf(const std::string& controller) const;
    /// Finds what `ui::Panel::child` will.
    const Element* find(const std::string& childName, bool guestsOnly = false) const;
    Element* parentOf(const Element& descendant);
};

/// Reads components into elements.
class Expander {
public:
    explicit Expander(const Library& library) : library(library) {}

    Element expand(const Library::Definition& component);
    /// Takes the keys of a `when` entry.
    void readLook(Element::Look& look, const Value& keys) const;

private:
    void instantiate(Element& element, const Library::Definition& component, const Value& with,
                     const Value::Params& passedOn = {});
    void read(Element& element, const Value& keys, bool isChild);
    void readKeys(Element& element, const Value& keys, bool fromOutside, int depth = 0) const;
    void readChild(Element& element, const std::string& name, const Value& keys, int inheritedBelow, bool asGuest);

    const Library& library;
    int nextSerial = 0;
    std::vector<const Library::Definition*> underway;
};

}  // namespace ironlane::bake
