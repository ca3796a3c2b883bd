/*
 * Turns a tree of expanded elements into layouts, checking every setting against the element that
 * carries it. compile() descends the tree and keeps the path to the current element in `lineage`,
 * which conditionOf() searches for controllers. addRules() turns each `when` into a rule and
 * stores, for whatever the rules change, a fallback value. Errors are reported at the value that
 * caused them.
 */
#include "bake/layouts/compiler.h"

#include <numeric>

namespace ironlane::bake {
namespace {

using ui::Property;
using ui::WidgetKind;

constexpr float defaultFont = 32;
constexpr float lineHeightInFonts = 1.4f;

// Labels and inputs pass on the height of a line, 32 * 1.4 = 44.8 for the default font; other
// kinds pass 0.
ui::Setting placementOf(const Element& element, const Placement& placement) {
    const bool isText = element.kind() == WidgetKind::Label || element.kind() == WidgetKind::Input;
    const float font =
        element.has(Property::Font) ? element.look.entries.at(Property::Font).value.number() : defaultFont;
    return placement.toSetting(isText ? font * lineHeightInFonts : 0,
                               element.has(Property::Image) || element.has(Property::Url));
}

// Uses Element::find(), so the child may also sit deeper, inside a group.
const Element& requireChild(const Element& element, const std::string& name, const Value& user) {
    const Element* child = element.find(name);
    if (!child) user.fail('"' + element.name + "\" has no child \"" + name + '"');
    return *child;
}

int pageIndex(const std::vector<std::string>* pages, const std::string& controller, const std::string& page,
              const Value& user) {
    // A null list means that no such controller was found.
    if (!pages) user.fail("there is no controller \"" + controller + '"');
    const auto found = std::ranges::find(*pages, page);
    if (found == pages->end()) user.fail("the controller \"" + controller + "\" has no page \"" + page + '"');
    return static_cast<int>(found - pages->begin());
}

/// A panel hands these on to its child "title".
bool concernsText(Property property) {
    // Relies on the order of the enumeration: whatever is declared from Font onwards counts as a
    // property of text.
    return property == Property::Text || property >= Property::Font;
}

}  // namespace

ui::Layout Compiler::compile(const Element& element) {
    // Must come before any condition is read, and stay until the children are done, since they may
    // name this element's controllers.
    lineage.push_back(&element);
    ui::Layout layout{element.name, element.kind(), element.component ? element.component->url() : "", element.guest};
    for (const auto& [property, entry] : element.look.entries) layout.settings.push_back(settingOf(element, entry));
    layout.settings.push_back(placementOf(element, element.look.placement));
    // The placement was added last, so sorting moves it to its place among the properties.
    std::ranges::sort(layout.settings, {}, &ui::Setting::property);
    for (const Element::Switch& show : element.shows) layout.shownWhen.push_back(conditionOf(show));
    addRules(element, layout);

    if (hasChildren(layout.kind)) {
        layout.controllers = element.controllers;
        layout.transitions = compileTransitions(element);
        for (const Element& child : element.children) layout.children.push_back(compile(child));
    } else if (!element.children.empty() || !element.transitions.empty()) {
        element.origin.fail('"' + element.name + "\" cannot have children or transitions");
    }
    lineage.pop_back();
    return layout;
}

ui::Setting Compiler::settingOf(const Element& element, const Element::Entry& entry) const {
    const Key& key = *entry.key;
    // Checked before the value is read, so a key on the wrong kind of element is reported as such.
    if (!(key.kinds & bitOf(element.kind())))
        entry.value.fail('"' + std::string(key.name) + "\" doesn't apply to what \"" + element.name + "\" is");
    ui::Setting setting = key.read(entry.value, library, catalogue);

    if (hasChildren(element.kind()) && concernsText(key.property)) requireChild(element, "title", entry.value);
    if (key.property == Property::Icon) requireChild(element, "icon", entry.value);
    // An empty name is let through. Any other must be a direct child; one found deeper in a group
    // isn't enough.
    if ((key.property == Property::Mask || key.property == Property::Hole) && !setting.text.empty()) {
        if (!std::ranges::count(element.children, setting.text, &Element::name))
            entry.value.fail("a mask must be a direct child");
    }
    if (key.property == Property::Pages) {
        for (const auto& [name, page] : entry.value.entries())
            pageIndex(element.pagesOf(name), name, page.text(), page);
    }
    // Starts the search at the parent and fails if the controller or page is unknown. "menu=shop"
    // becomes "menu/shop".
    if (key.property == Property::Link) {
        const ui::Condition link = conditionOf({setting.text, entry.value, true});
        setting.text = link.controller + '/' + split(setting.text, '=').back();
    }
    return setting;
}

ui::Setting Compiler::fallbackOf(const Element& element, const Element::Entry& switched) const {
    const Key& key = *switched.key;
    // The element's own value comes first, then that of the "title" of a panel, then the first
    // pages, and last the default of the key.
    if (element.has(key.property)) return settingOf(element, element.look.entries.at(key.property));
    if (hasChildren(element.kind()) && concernsText(key.property))
        return fallbackOf(requireChild(element, "title", switched.value), switched);
    if (key.property == Property::Pages) {
        // Two controllers whose first pages are "idle" and "off" give "state/idle/power/off/".
        // settingOf() must have checked the names first, as pagesOf() is used here without a null
        // check.
        ui::Setting firstPages{Property::Pages};
        for (const auto& [name, page] : switched.value.entries())
            firstPages.text += name + '/' + element.pagesOf(name)->front() + '/';
        return firstPages;
    }
    if (key.fallback.empty())
        switched.value.fail('"' + std::string(key.name) + "\" also needs a value for the other pages");
    return key.read(Value(Source::parse(std::string(key.fallback), "default")), library, catalogue);
}

ui::Condition Compiler::conditionOf(const Element::Switch& written) const {
    const auto sides = split(written.condition, '=');
    if (sides.size() != 2) written.value.fail("expected controller=page, not \"" + written.condition + '"');
    // Splitting "state!=idle" leaves "state!" on the left, and the subtraction below cuts off that
    // one mark.
    const bool negated = sides[0].ends_with('!');
    ui::Condition condition{0, sides[0].substr(0, sides[0].size() - negated)};

    std::vector<int> levels(lineage.size());
    std::iota(levels.begin(), levels.end(), 0);
    // With three levels, 0, 1, 2 becomes 1, 2, 0: whoever writes on a component from outside means
    // the surroundings first and the component's own controllers last. This needs a lineage that
    // isn't empty.
    if (written.fromOutside) std::ranges::rotate(levels, levels.begin() + 1);
    const std::vector<std::string>* pages = nullptr;
    for (auto level = levels.begin(); !pages && level != levels.end(); ++level) {
        condition.levelsUp = *level;
        pages = lineage.rbegin()[*level]->pagesOf(condition.controller);
    }

    std::vector<int> named;
    for (const std::string& page : split(sides[1], '|'))
        named.push_back(pageIndex(pages, condition.controller, page, written.value));
    // Collects the pages in their own order and without repeats. Of idle, busy and done,
    // "state!=busy" gives 0 and 2, and so does "state=done|idle".
    for (int page = 0; pages && page < std::ssize(*pages); ++page) {
        if ((std::ranges::count(named, page) > 0) != negated) condition.pages.push_back(page);
    }
    return condition;
}

void Compiler::addRules(const Element& element, ui::Layout& layout) const {
    // Keyed by property, so several rules that change the same one share a single fallback.
    std::map<Property, ui::Setting> fallbacks;
    const ui::Setting place = placementOf(element, element.look.placement);
    for (const Element::Switch& written : element.rules) {
        ui::Rule& rule = layout.rules.emplace_back(ui::Rule{conditionOf(written)});
        // Starts without properties but with the element's placement, so a rule that states only
        // part of a placement keeps the rest.
        Element::Look changes{{}, element.look.placement};
        Expander(library).readLook(changes, written.value);
        for (const auto& [property, entry] : changes.entries) {
            rule.settings.push_back(settingOf(element, entry));
            fallbacks[property] = fallbackOf(element, entry);
        }
        // A placement is always present, so only a real difference makes it part of the rule.
        if (const ui::Setting moved = placementOf(element, changes.placement); moved.numbers != place.numbers) {
            rule.settings.push_back(moved);
            fallbacks[Property::Placement] = place;
        }
    }
    for (const auto& [property, setting] : fallbacks) layout.fallbacks.push_back(setting);
}

}  // namespace ironlane::bake
