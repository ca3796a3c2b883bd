/*
 * Compiles the transitions of a panel into tracks of keyframes that refer to widgets by number.
 * compileTransitions() takes the named transitions first, then the panel's own `play`, then those
 * of direct children that can't have children. For each, transitionOf() resolves the path in every
 * track key to a widget, and keysOf() parses the times and values.
 */
#include "bake/layouts/compiler.h"

namespace ironlane::bake {
namespace {

using ui::Property;

const std::map<std::string, Property> trackProperties{
    {"dx", Property::ShiftX},     {"dy", Property::ShiftY},         {"w", Property::Width},
    {"h", Property::Height},      {"scale", Property::Scale},       {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY}, {"rotation", Property::Rotation}, {"alpha", Property::Alpha},
    {"amount", Property::Amount}, {"visible", Property::Visible},
};

// Puts a parent before its children. The position in this list becomes the number of a track's
// widget, with 0 for the panel itself, so a change of order would redirect the tracks.
void listDepthFirst(const Element& element, std::vector<const Element*>& list) {
    list.push_back(&element);
    for (const Element& child : element.children) listDepthFirst(child, list);
}

/// Where a renamed child, or one inside a used component, counts too.
const Element& findTarget(const Element& from, const std::string& name, const Value& user) {
    // The ordinary lookup has priority. After it, the first match in depth-first order wins, by
    // present or former name, and the starting element itself is passed over.
    if (const Element* child = from.find(name)) return *child;
    std::vector<const Element*> all;
    listDepthFirst(from, all);
    for (const Element* each : all) {
        if (each != &from && (each->name == name || std::ranges::count(each->formerNames, name))) return *each;
    }
    user.fail("there is no child \"" + name + '"');
}

std::vector<ui::Keyframe> keysOf(const Value& track, Property property) {
    std::vector<ui::Keyframe> keys;
    for (const auto& [time, value] : track.entries()) {
        const auto words = split(value.text(), ' ');
        // A key is written as "1" or "1 easeName", where the second word has to be known to
        // parseEase. Without one the ease is linear.
        const auto ease = words.size() == 2 ? parseEase(words[1]) : Ease::Linear;
        if (words.empty() || words.size() > 2 || !ease) value.fail("expected a number and perhaps the name of an ease");
        const ui::Keyframe key{value.numberIn(time), value.numberIn(words[0]), *ease};
        // Compared before the holding key below is added, because that one shares its time with
        // the key that follows it. For `visible`, 0: 1 and 2: 0 become (0, 1), (2, 1), (2, 0), a
        // sudden change at 2.
        if (!keys.empty() && key.time <= keys.back().time) value.fail("the times must rise");
        // Visibility doesn't blend: it holds until its next key.
        if (property == Property::Visible && !keys.empty()) keys.push_back({key.time, keys.back().value});
        keys.push_back(key);
    }
    if (keys.empty()) track.fail("a track needs keys");
    return keys;
}

/// `subject` is what a track without a child's name drives.
ui::TransitionLayout transitionOf(const std::string& name, const Value& keys, const Element& panel,
                                  const Element& subject) {
    std::vector<const Element*> widgets;
    listDepthFirst(panel, widgets);
    // An empty name marks a `play`, which starts out automatic; an `auto` key can still overrule
    // that.
    ui::TransitionLayout transition{.name = name, .automatic = name.empty()};
    for (const auto& [key, value] : keys.entries()) {
        if (key == "auto") {
            transition.automatic = value.flag();
        } else if (key == "loop") {
            transition.repeat = static_cast<ui::Repeat>(value.choice({"false", "true", "yoyo"}));
        } else {
            const auto path = split(key, '.');
            const auto property = path.empty() ? trackProperties.end() : trackProperties.find(path.back());
            if (property == trackProperties.end()) value.fail('"' + key + "\" cannot be animated");
            const Element* target = &subject;
            // The last part of the path is the property and the ones before it are names, each
            // searched from the widget found so far. "row.icon.alpha" finds row, then icon within
            // it; plain "alpha" stays with the subject.
            for (std::size_t step = 0; step + 1 < path.size(); ++step) target = &findTarget(*target, path[step], value);
            // Counted from the panel even when the subject is a child, since the transition is
            // stored with the panel.
            transition.tracks.push_back({static_cast<int>(std::ranges::find(widgets, target) - widgets.begin()),
                                         property->second, keysOf(value, property->second)});
        }
    }
    return transition;
}

}  // namespace

std::vector<ui::TransitionLayout> compileTransitions(const Element& panel) {
    std::vector<ui::TransitionLayout> transitions;
    for (const auto& [name, keys] : panel.transitions) transitions.push_back(transitionOf(name, keys, panel, panel));
    if (panel.play) transitions.push_back(transitionOf("", panel.play, panel, panel));
    for (const Element& child : panel.children) {
        // The track starts from the child but is added to the panel's transitions. A `play` on a
        // child that can have children is passed over here.
        if (child.play && !hasChildren(child.kind())) transitions.push_back(transitionOf("", child.play, panel, child));
    }
    return transitions;
}

}  // namespace ironlane::bake
