#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/catalogue.h"
#include "bake/common/source.h"

namespace ironlane::bake {

/// One run of a bake step: where it reads and writes, and its catalogue.
struct Step {
    std::string contentDir;
    std::string assetsDir;
    Catalogue catalogue;

    /// Full paths of the files with that extension (".yaml") anywhere below content/`folder`, sorted.
    std::vector<std::string> files(std::string_view folder, std::string_view extension) const;
    /// Every YAML file below content/`folder`.
    std::vector<Source> sources(std::string_view folder) const;
    /// Writes assets/`path`.
    void write(std::string_view path, std::string_view bytes) const;
    /// Where the headers that the game's code includes are written, beside the assets.
    std::string generatedDir() const;
};

std::string readFile(const std::string& file);
/// Makes the folders on the way, and leaves a file that already has these bytes untouched.
void writeFile(const std::string& file, std::string_view bytes);

/// The whole of a step's `main`: reads the arguments, bakes, reports a fault, and saves the catalogue.
int runStep(int argc, char** argv, const std::function<void(Step&)>& bake);

}  // namespace ironlane::bake
