/*
 * Collects the colours, styles and components of layout files into three maps and answers lookups
 * by name. Files have to be added before their definitions are looked up, as nothing is resolved
 * later. An unknown name fails at the place where it was used.
 */
#include "bake/layouts/library.h"

namespace ironlane::bake {
namespace {

using Definitions = std::map<std::string, Library::Definition>;

// emplace keeps the earlier definition, so the error can point at both places. Packages share the
// map, so a name has to be unique across all of them.
void gather(Definitions& definitions, const std::string& package, const Source& section) {
    for (const auto& [name, source] : section.entries()) {
        const auto [entry, isNew] = definitions.emplace(name, Library::Definition{name, package, source});
        if (!isNew) source.fail("\"" + name + "\" is already defined at " + entry->second.source.where());
    }
}

const Library::Definition& lookUp(const Definitions& definitions, const std::string& kind, const Value& name) {
    const auto found = definitions.find(name.text());
    if (found == definitions.end()) name.fail("unknown " + kind + " \"" + name.text() + '"');
    return found->second;
}

}  // namespace

void Library::add(const std::string& package, const Source& file) {
    file.allowKeys({"colors", "styles", "components"});
    gather(colorsByName, package, file["colors"]);
    gather(stylesByName, package, file["styles"]);
    gather(componentsByName, package, file["components"]);
}

const Library::Definition& Library::component(const Value& name) const {
    return lookUp(componentsByName, "component", name);
}

// The style is wrapped without parameters, so it can't use those of the component that refers to
// it.
Value Library::style(const Value& name) const {
    return Value(lookUp(stylesByName, "style", name).source);
}

Color Library::color(const Value& name) const {
    static const std::map<std::string, Color> builtIn{
        {"white", Colors::white}, {"black", Colors::black}, {"clear", Colors::clear}};
    const auto parts = split(name.text(), '/');
    if (parts.empty() || parts.size() > 2) name.fail("expected a colour");
    const auto named = colorsByName.find(parts[0]);
    // Names from files are tried before the built-in ones. Their text has to be a literal colour,
    // as it isn't looked up again.
    std::optional<Color> found = parseColor(named != colorsByName.end() ? named->second.source.text() : parts[0]);
    if (!found && builtIn.contains(parts[0])) found = builtIn.at(parts[0]);
    if (!found) name.fail("unknown colour \"" + parts[0] + '"');
    // Multiplies the alpha instead of replacing it: #ffffff80/0.5 ends at about 0.25.
    if (parts.size() == 2) found->a *= name.numberIn(parts[1]);
    return *found;
}

}  // namespace ironlane::bake
