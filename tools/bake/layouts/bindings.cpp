/*
 * Generates the C++ header that gives a component's parts typed members. For each name in `bind`,
 * fieldOf() decides whether it is a controller, a transition or a child, and yields a type, a
 * lookup and an include. bindingHeader() gathers these and fills them into one pattern. The same
 * naming functions serve the header itself and the headers that it includes for nested components,
 * so the two agree.
 */
#include "bake/layouts/bindings.h"

#include <cctype>
#include <set>

#include <fmt/format.h>

namespace ironlane::bake {
namespace {

using ui::WidgetKind;

// Ties the ending of a bound name to the kind its child must have and to the ui class of the
// member.
struct Ending {
    std::string_view suffix;
    WidgetKind kind;
    std::string_view className;
};

// The first match wins, so "InTxt" must stay ahead of "Txt": otherwise "nameInTxt" would be taken
// for a label.
constexpr Ending endings[] = {
    {"Btn", WidgetKind::Button, "Button"},    {"InTxt", WidgetKind::Input, "TextInput"},
    {"Txt", WidgetKind::Label, "Label"},      {"List", WidgetKind::List, "List"},
    {"Loader", WidgetKind::Loader, "Loader"}, {"Progress", WidgetKind::Progress, "ProgressBar"},
    {"Image", WidgetKind::Image, "Image"},    {"Graph", WidgetKind::Graph, "Graph"},
};

// Filled in by fmt, so a brace meant for the generated code is doubled. The root is declared last
// and initialized last, after the bound members.
constexpr std::string_view headerPattern = R"(// Generated from the layout of {url}.
#pragma once

{includes}
namespace ironlane {{

struct {name} {{
    {name}() = default;
    explicit {name}(ui::Panel& view)
        : {initializers}root(view) {{}}

    void SetText(const std::string& lang) const {{
        if (root) root->translate(lang);
    }}

{fields}    Ref<ui::Panel> root;
}};

}}  // namespace ironlane
)";

// One member of the generated struct: its type, the expression that initializes it from `view`,
// and the header that its type needs.
struct Field {
    std::string type;
    std::string lookup;
    std::string header = "platform/ui/panel.h";
};

/// "HostHP" gives "host_hp", "IDFAWindow" "idfa_window".
std::string snakeCase(std::string_view name) {
    std::string result;
    for (std::size_t at = 0; at < name.size(); ++at) {
        // A capital starts a word after anything but a capital, or when a small letter follows it.
        // A digit doesn't, so "CommonReward2" gives "common_reward2".
        const bool startsWord = at > 0 && std::isupper(name[at]) &&
                                (!std::isupper(name[at - 1]) || (at + 1 < name.size() && std::islower(name[at + 1])));
        if (startsWord) result += '_';
        result += static_cast<char>(std::tolower(name[at]));
    }
    return result;
}

// Package "Main" and name "RankCom" give "MainRankComCollect".
std::string className(const Library::Definition& component) {
    return component.package + component.name + "Collect";
}

Field childField(const Element& child, const std::string& fieldName, const Value& written) {
    const auto ending =
        std::ranges::find_if(endings, [&](const Ending& each) { return fieldName.ends_with(each.suffix); });
    // The ending alone picks the class; the child must then be of that kind, as the generated
    // lookup asks for that class.
    if (ending != std::end(endings)) {
        if (child.kind() != ending->kind)
            written.fail(fmt::format("\"{}\" must be a {}", child.name, ending->className));
        return {fmt::format("Ref<ui::{}>", ending->className),
                fmt::format("view.child<ui::{}>(\"{}\")", ending->className, child.name),
                "platform/ui/" + snakeCase(ending->className) + ".h"};
    }
    // Without a known ending, the member is itself a binding struct, built from the child's panel.
    // That needs a component with a `bind` of its own.
    if (!child.component || !child.component->source["bind"])
        written.fail('"' + child.name + "\" must use a component that has a \"bind\"");
    return {className(*child.component), fmt::format("*view.child<ui::Panel>(\"{}\")", child.name),
            "screens/bindings/" + bindingFileName(*child.component)};
}

/// The components whose `titleTxt` is their child "title"; every other layout names its `titleTxt` itself.
bool titleIsTitleTxt(const Library::Definition& component) {
    static const std::set<std::string> titled{"CommonReward",  "CommonReward2", "CommonReward3", "CommonReward4",
                                              "CommonReward5", "MileageCom",    "RankCom"};
    return component.package == "Main" && titled.contains(component.name);
}

Field fieldOf(const Element& component, const Value& written) {
    const std::string name = written.text();
    // The order decides between equal names: first the ending "Ctr", then transitions, then
    // children. "pageCtr" stands for the controller "page".
    if (name.ends_with("Ctr")) {
        const std::string controller = name.substr(0, name.size() - 3);
        if (!component.pagesOf(controller)) written.fail(component.name + " has no controller \"" + controller + '"');
        return {"Ref<ui::Controller>", fmt::format("view.controller(\"{}\")", controller)};
    }
    if (component.transitions.contains(name))
        return {"Ref<ui::Transition>", fmt::format("view.transition(\"{}\")", name)};
    const Element* child = component.find(name);
    // Only the lookup changes to "title"; the member is still called titleTxt.
    if (name == "titleTxt" && titleIsTitleTxt(*component.component)) child = component.find("title");
    if (!child) written.fail(component.name + " has no child \"" + name + '"');
    return childField(*child, name, written);
}

}  // namespace

std::string bindingFileName(const Library::Definition& component) {
    return snakeCase(component.package) + '_' + snakeCase(component.name) + "_collect.h";
}

std::string bindingHeader(const Element& component) {
    const Library::Definition& definition = *component.component;
    // Starts with the panel's header because the root always needs it. The set drops repeats and
    // keeps the includes in a steady order.
    std::set<std::string> headers{Field().header}, names;
    std::string fields, initializers, includes;
    for (const Value& name : Value(definition.source)["bind"].items()) {
        if (!names.insert(name.text()).second) name.fail('"' + name.text() + "\" is bound twice");
        const Field field = fieldOf(component, name);
        headers.insert(field.header);
        fields += fmt::format("    {} {};\n", field.type, name.text());
        // Appended in step with the fields, so that members are initialized in the order of their
        // declaration. "startBtn" gives startBtn(view.child<ui::Button>("startBtn")).
        initializers += fmt::format("{}({}),\n          ", name.text(), field.lookup);
    }
    for (const std::string& header : headers) includes += fmt::format("#include \"{}\"\n", header);
    return fmt::format(fmt::runtime(headerPattern), fmt::arg("url", definition.url()), fmt::arg("includes", includes),
                       fmt::arg("name", className(definition)), fmt::arg("initializers", initializers),
                       fmt::arg("fields", fields));
}

}  // namespace ironlane::bake
