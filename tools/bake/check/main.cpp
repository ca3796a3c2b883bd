/*
 * Loads every entry of a catalogue folder and prints each unmet requirement, exiting with 0 for
 * none, 1 for some and 2 for wrong usage.
 */
#include <cstdio>
#include <filesystem>

#include "bake/common/catalogue.h"

/// Fails when one bake step requires a name that none provides.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: bake-check CATALOGUE_FOLDER\n", stderr);
        return 2;
    }
    ironlane::bake::Catalogue all;
    // Iterating over a missing folder would throw; created empty, it counts as having no problems.
    std::filesystem::create_directories(argv[1]);
    for (const auto& file : std::filesystem::directory_iterator(argv[1])) all.load(file.path());
    // Asked only after all files are loaded, since a later one may provide the name.
    const auto problems = all.dangling();
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
