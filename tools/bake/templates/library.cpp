/*
 * Turns template sources into Term trees and gathers them by name in one Library. Library::add
 * passes each section of a file through define, and the Term constructor calls itself for list
 * items and map values. Afterwards findTerm looks up a name without changing the section.
 */
#include "bake/templates/library.h"

#include <fmt/core.h>

namespace ironlane::bake {
namespace {

void define(Library::Section& section, const Source& definitions) {
    for (const auto& [name, definition] : definitions.entries()) {
        // try_emplace builds the Term only for a new name. For a known one it returns the earlier
        // entry, whose source supplies the place named in the message.
        const auto [earlier, isNew] = section.try_emplace(name, definition);
        if (!isNew)
            definition.fail(fmt::format("\"{}\" is already defined at {}", name, earlier->second.source.where()));
    }
}

}  // namespace

// A source of none of these three forms leaves `kind` at Empty.
Term::Term(const Source& source) : source(source) {
    if (source.isScalar()) {
        kind = Kind::Scalar;
        text = source.text();
    } else if (source.isList()) {
        kind = Kind::List;
        for (const Source& item : source.items()) children.emplace_back(item);
    } else if (source.isMap()) {
        kind = Kind::Map;
        for (const auto& [key, value] : source.entries()) {
            keys.push_back(key);
            children.emplace_back(value);
        }
    }
}

void Library::add(const Source& file) {
    file.allowKeys({"palette", "values", "assemblies", "templates"});
    define(palette, file["palette"]);
    define(values, file["values"]);
    define(assemblies, file["assemblies"]);
    define(templates, file["templates"]);
}

const Term* findTerm(const Library::Section& section, std::string_view name) {
    const auto found = section.find(name);
    return found == section.end() ? nullptr : &found->second;
}

}  // namespace ironlane::bake
