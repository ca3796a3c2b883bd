/*
 * Runs the bake of the layouts as a step, then makes the folder of binding headers match its
 * result and lists their names in bindings.txt.
 */
#include <filesystem>

#include "bake/layouts/packages.h"

namespace ironlane::bake {
namespace {

namespace fs = std::filesystem;

void bakeLayouts(Step& step) {
    const auto headers = bakePackages(step);
    const fs::path generated = step.generatedDir();
    const fs::path folder = generated / "screens/bindings";
    fs::create_directories(folder);
    // Clears out headers that this bake no longer returns, such as that of a component which lost
    // its `bind` key.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!headers.contains(entry.path().filename())) fs::remove(entry);
    }
    std::string names;
    for (const auto& [name, text] : headers) {
        writeFile(folder / name, text);
        names += name + '\n';
    }
    writeFile(generated / "bindings.txt", names);
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeLayouts);
}
