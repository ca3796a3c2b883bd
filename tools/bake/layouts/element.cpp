/*
 * Expands component definitions into trees of elements. instantiate() settles the parameters,
 * builds the component that this one extends, and then has read() lay the component's own keys
 * over it. read() passes properties to readKeys() and children to readChild(), which changes an
 * inherited child or adds a new one. Later writing therefore wins over earlier, and elements
 * record whether they were placed from outside, which decides what Element::find() can see.
 */
#include "bake/layouts/element.h"

#include <set>
#include <utility>

namespace ironlane::bake {
namespace {

using ui::Property;
using ui::WidgetKind;

// Nested styles may go eight deep; a ninth is taken for a circle.
constexpr int deepestStyle = 8;
/// Keys that are read where an element is made, not among its properties.
constexpr std::string_view structureKeys[] = {"use",     "with",     "params", "bind",   "window",
                                              "lookups", "children", "in",     "rename", "style"};

/// False when the key is no property.
bool readProperty(Element::Look& look, const std::string& name, const Value& value) {
    const Key* key = Key::find(name);
    // A placement key counts as known but isn't stored here, as readKeys() has already handed all
    // keys to the placement.
    if (!key) return Placement::isKey(name);
    // An element has one face.
    if (key->property == Property::Shape) look.entries.erase(Property::Image);
    if (key->property == Property::Image) look.entries.erase(Property::Shape);
    look.entries[key->property] = {key, value};
    return true;
}

void readControllers(Element& element, const Value& controllers) {
    for (const auto& [name, pages] : controllers.entries()) {
        // A controller stated again replaces the inherited one with all its pages, and moves to
        // the end.
        std::erase_if(element.controllers, [&name = name](const auto& known) { return known.name == name; });
        ui::ControllerLayout& controller = element.controllers.emplace_back(ui::ControllerLayout{name});
        for (const Value& page : pages.items()) controller.pages.push_back(page.text());
        // Every controller has a first page from here on, which the compiler relies on for its
        // fallbacks.
        if (controller.pages.empty()) pages.fail("a controller needs pages");
    }
}

}  // namespace

WidgetKind Element::kind() const {
    // The order matters where several apply: an element with a cell is a list even if it uses a
    // component, and one with both an image and a text is an image.
    if (statedKind) return *statedKind;
    if (has(Property::Cell)) return WidgetKind::List;
    if (has(Property::Url)) return WidgetKind::Loader;
    if (component || !children.empty() || !controllers.empty() || has(Property::Flow)) return WidgetKind::Panel;
    if (has(Property::Prompt)) return WidgetKind::Input;
    if (has(Property::Image)) return WidgetKind::Image;
    if (has(Property::Shape)) return WidgetKind::Graph;
    return has(Property::Text) ? WidgetKind::Label : WidgetKind::Panel;
}

const std::vector<std::string>* Element::pagesOf(const std::string& controller) const {
    static const std::vector<std::string> buttonPages{"up", "down", "selected"};
    // Buttons and combos have these pages without declaring them, and they take precedence over a
    // declared controller "button".
    if (controller == "button" && (kind() == WidgetKind::Button || kind() == WidgetKind::Combo)) return &buttonPages;
    const auto found = std::ranges::find(controllers, controller, &ui::ControllerLayout::name);
    return found == controllers.end() ? nullptr : &found->pages;
}

const Element* Element::find(const std::string& childName, bool guestsOnly) const {
    // Direct children come first, then those in plain groups, and last those inside components.
    for (const Element& child : children) {
        if (child.name == childName && (child.guest || !guestsOnly)) return &child;
    }
    for (const bool inGroups : {true, false}) {
        for (const Element& child : children) {
            if ((child.component == nullptr) != inGroups) continue;
            // Inside a component only guests can be found, so its private children don't clash
            // with outside names. A group that is itself a guest shows all it holds.
            if (const Element* found = child.find(childName, !inGroups || (guestsOnly && !child.guest))) return found;
        }
    }
    return nullptr;
}

Element* Element::parentOf(const Element& descendant) {
    for (Element& child : children) {
        // Compares addresses, not names, as names may repeat in the tree. Null if the element
        // isn't below this one.
        if (Element* parent = &child == &descendant ? this : child.parentOf(descendant)) return parent;
    }
    return nullptr;
}

Element Expander::expand(const Library::Definition& component) {
    Element root{.name = component.name, .origin = Value(component.source)};
    instantiate(root, component, {});
    return root;
}

void Expander::instantiate(Element& element, const Library::Definition& component, const Value& with,
                           const Value::Params& passedOn) {
    // Catches a component that reaches itself through its children as well as through `use`.
    if (std::ranges::count(underway, &component)) component.source.fail(component.name + " contains itself");
    // A component has the parameters of those that it extends too, and its own values for them hold.
    Value::Params params = passedOn;
    std::set<const Library::Definition*> seen;
    // `emplace` keeps the first value it meets, so the nearer component wins: if it sets a size of
    // 20 in `with`, the 10 declared by the one it extends is ignored. `seen` ends a circular chain
    // here, and the check on `underway` then reports it.
    for (const Library::Definition* link = &component; link && seen.insert(link).second;) {
        const Value keys(link->source);
        for (const auto& [name, value] : keys["with"].entries()) params.emplace(name, value);
        for (const auto& [name, value] : keys["params"].entries()) params.emplace(name, value);
        link = keys["use"] ? &library.component(keys["use"]) : nullptr;
    }
    // Only a parameter declared somewhere along the chain can be given.
    for (const auto& [name, value] : with.entries()) {
        if (!params.contains(name)) value.fail(component.name + " has no parameter \"" + name + '"');
        params[name] = value;
    }
    underway.push_back(&component);
    const Value keys(component.source, std::make_shared<Value::Params>(params));
    // The extended component goes first, so that the keys read next override it.
    if (keys["use"]) instantiate(element, library.component(keys["use"]), keys["with"], params);
    read(element, keys, false);
    underway.pop_back();
    // Set after the recursion, so the element ends up with the outermost component and not the one
    // it extends.
    element.component = &component;
}

void Expander::read(Element& element, const Value& keys, bool isChild) {
    if (!keys.isMap()) keys.fail("expected the keys of \"" + element.name + '"');
    if (isChild && keys["use"]) instantiate(element, library.component(keys["use"]), keys["with"]);
    if (keys["with"] && !keys["use"]) keys["with"].fail("\"with\" needs a \"use\" beside it");
    if (isChild && (keys["bind"] || keys["params"] || keys["window"] || keys["lookups"]))
        keys.fail("only a component has \"bind\", \"params\", \"window\" and \"lookups\"");
    // True when the keys belong to the user of a component. Their conditions then look at the
    // surroundings first, and children added here are guests.
    const bool fromOutside = isChild && element.component;
    readKeys(element, keys, fromOutside);
    // Separates inherited children from those that this list adds. If it adds "a" holding a "b", a
    // later entry "b" makes a new child and leaves the one in "a" alone.
    const int inheritedBelow = nextSerial;
    for (const auto& [name, child] : keys["children"].entries())
        readChild(element, name, child, inheritedBelow, fromOutside);
    if (keys["rename"]) element.formerNames.push_back(std::exchange(element.name, keys["rename"].text()));
}

void Expander::readChild(Element& element, const std::string& name, const Value& keys, int inheritedBelow,
                         bool asGuest) {
    // These belong to `element`, which is ours to change.
    const auto find = [&](const std::string& wanted) { return const_cast<Element*>(element.find(wanted)); };
    Element* child = find(name);
    if (child && child->serial >= inheritedBelow) child = nullptr;

    if (keys.isScalar() && keys.text() == "remove") {
        if (!child) keys.fail("there is no \"" + name + "\" to remove");
        // The child may sit in a group, so it is removed from its actual parent.
        element.parentOf(*child)->children.remove_if([child](const Element& each) { return &each == child; });
        return;
    }
    if (!keys.isMap()) keys.fail("expected the keys of \"" + name + '"');
    if (!child) {
        // `in` is used only for a new child; one that already exists stays where it is.
        Element* holder = keys["in"] ? find(keys["in"].text()) : &element;
        if (!holder) keys["in"].fail("there is no child \"" + keys["in"].text() + '"');
        child = &holder->children.emplace_back(Element{.name = name, .serial = nextSerial++});
        // Also a guest when put into a component or into another guest, or find() could not see it
        // from out here.
        child->guest = asGuest || (holder != &element && (holder->component || holder->guest));
    } else if (keys["use"]) {
        *child = {.name = name, .guest = child->guest, .serial = child->serial};
    }
    // Errors about the child now point to the latest place that wrote it.
    child->origin = keys;
    read(*child, keys, true);
}

void Expander::readKeys(Element& element, const Value& keys, bool fromOutside, int depth) const {
    if (depth > deepestStyle) keys.fail("styles refer to each other in a circle");
    // Styles come before the element's own keys, which therefore win, and a later style wins over
    // an earlier one.
    for (const Value& style : keys["style"].items()) readKeys(element, library.style(style), fromOutside, depth + 1);
    element.look.placement.read(keys);
    for (const auto& [name, value] : keys.entries()) {
        // Any key that read() or readChild() handles must be in `structureKeys`, or it ends up as
        // unknown below.
        if (readProperty(element.look, name, value) || std::ranges::count(structureKeys, name)) continue;
        if (name == "kind") {
            element.statedKind = static_cast<WidgetKind>(value.choice({"panel", "button", "progress", "combo"}));
        } else if (name == "model") {
            // False leaves the kind as it was and doesn't undo an earlier true.
            if (value.flag()) element.statedKind = WidgetKind::Model;
        } else if (name == "show") {
            // Conditions add up with the inherited ones, and so do the rules of `when`. A
            // transition, by contrast, replaces the one of the same title.
            for (const Value& condition : value.items())
                element.shows.push_back({condition.text(), condition, fromOutside});
        } else if (name == "when") {
            for (const auto& [condition, changes] : value.entries())
                element.rules.push_back({condition, changes, fromOutside});
        } else if (name == "controllers") {
            readControllers(element, value);
        } else if (name == "transitions") {
            for (const auto& [title, tracks] : value.entries()) element.transitions[title] = tracks;
        } else if (name == "play") {
            element.play = value;
        } else {
            value.fail("unknown key \"" + name + '"');
        }
    }
}

void Expander::readLook(Element::Look& look, const Value& keys) const {
    // Works on a scratch element, so the given look changes only after the checks have passed, and
    // whatever isn't a property can be detected.
    Element changes{.look = look};
    readKeys(changes, keys, false);
    if (changes.play || !changes.rules.empty() || !changes.shows.empty() || keys["children"] || keys["use"])
        keys.fail("a page can switch only properties");
    look = std::move(changes.look);
}

}  // namespace ironlane::bake
