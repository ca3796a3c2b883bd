/*
 * Loads the layout files into one library, then expands and compiles each component into a file of
 * its own. The same pass checks the names that code looks up, gathers the binding headers for the
 * caller and collects the window list and the package indexes, which are written once the loop is
 * done.
 */
#include "bake/layouts/packages.h"

#include <filesystem>

#include <fmt/core.h>

#include "bake/layouts/bindings.h"
#include "bake/layouts/compiler.h"

namespace ironlane::bake {

namespace {

/// A child by its path through the components placed in it ("buyBtn/iconLoader"), or null.
const Element* findPath(const Element& component, const std::string& path) {
    const Element* at = &component;
    // The end of the path counts as a separator, and stepping past it ends the loop. For
    // "buyBtn/iconLoader" start goes 0, 7, 18, and 18 exceeds the length of 17. A missing child
    // makes `at` null and stops the walk early.
    for (std::size_t start = 0; at && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        at = at->find(path.substr(start, end - start));
        start = end + 1;
    }
    return at;
}

}  // namespace

std::map<std::string, std::string> bakePackages(Step& step) {
    Library library;
    const auto folder = std::filesystem::path(step.contentDir) / "ui";
    // Everything is loaded before anything is expanded, since a component may use one from another
    // file. The first folder below ui names the package: ui/shop/offer.yaml belongs to shop.
    for (const std::filesystem::path file : step.files("ui", ".yaml"))
        library.add(*file.lexically_relative(folder).begin(), Source::load(file));

    std::map<std::string, std::string> indexes, headers;
    std::string windows;
    for (const auto& [name, definition] : library.components()) {
        // A fresh Expander for each component starts its serials at 0 again.
        const Element component = Expander(library).expand(definition);
        step.write("UI/" + definition.url() + ".layout",
                   Compiler(library, step.catalogue).compile(component).toBytes());
        // Wherever an image is named, a loader can show a component as well.
        step.catalogue.provide("image", name);
        indexes[definition.package] += name + '\n';
        if (definition.source["bind"]) headers[bindingFileName(definition)] = bindingHeader(component);
        // Fails the bake when a declared lookup matches neither a child path, a controller nor a
        // transition, so a rename in the layout shows up here and not in the running game.
        for (const Source& wanted : definition.source["lookups"].items()) {
            const std::string lookup = wanted.text();
            if (!findPath(component, lookup) && !component.pagesOf(lookup) && !component.transitions.contains(lookup))
                wanted.fail(
                    fmt::format("the code looks up \"{}\", but {} has no child, controller or transition of that name",
                                lookup, name));
        }
        if (definition.source["window"].flag(false))
            windows += fmt::format("inline constexpr PackageComNamePair {0}{{\"{0}\", \"{1}\", \"{0}\"}};\n", name,
                                   definition.package);
    }
    writeFile(step.generatedDir() + "/framework/names/windows.h",
              "#pragma once\n\n// Written by the bake from content/ui: the components marked `window`.\n\n"
              "#include \"framework/ui/window_content.h\"\n\nnamespace ironlane::WinResConfig {\n\n" +
                  windows + "\n}  // namespace ironlane::WinResConfig\n");
    for (const auto& [package, index] : indexes) step.write("UI/" + package + "/index.txt", index);
    return headers;
}

}  // namespace ironlane::bake
