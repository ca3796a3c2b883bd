#include "bake/layouts/packages.h"

#include <filesystem>

#include "bake/layouts/bindings.h"
#include "bake/layouts/compiler.h"

namespace ironlane::bake {

std::map<std::string, std::string> bakePackages(Step& step) {
    Library library;
    const auto folder = std::filesystem::path(step.contentDir) / "ui";
    for (const std::filesystem::path file : step.files("ui", ".yaml"))
        library.add(*file.lexically_relative(folder).begin(), Source::load(file));

    std::map<std::string, std::string> indexes, headers;
    for (const auto& [name, definition] : library.components()) {
        const Element component = Expander(library).expand(definition);
        step.write("UI/" + definition.url() + ".layout",
                   Compiler(library, step.catalogue).compile(component).toBytes());
        // Wherever an image is named, a loader can show a component as well.
        step.catalogue.provide("image", name);
        indexes[definition.package] += name + '\n';
        if (definition.source["bind"]) headers[bindingFileName(definition)] = bindingHeader(component);
    }
    for (const auto& [package, index] : indexes) step.write("UI/" + package + "/index.txt", index);
    return headers;
}

}  // namespace ironlane::bake
