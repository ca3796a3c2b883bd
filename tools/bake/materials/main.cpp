/*
 * Writes each entry of the material sources as a JSON file of its own and registers its path in
 * the catalogue.
 */
#include <nlohmann/json.hpp>

#include "bake/common/step.h"

namespace ironlane::bake {
namespace {

void checkKeys(const Source& material) {
    // The presence of `zenith` decides which of two sets of keys applies, so keys from both sets
    // do not mix in one material.
    if (material["zenith"]) {
        material.allowKeys({"zenith", "middle", "sunTint", "ambientTint", "sun", "sunColor", "stars", "clouds",
                            "cloudColor", "cloudShade", "skyline", "skylineHeight", "skylineColors"});
    } else {
        material.allowKeys({"tint", "blend", "lit", "twoSided", "decal", "onTop", "bends", "texture", "backing",
                            "tiling", "scroll", "reflectivity"});
    }
}

void bakeMaterials(Step& step) {
    for (const Source& file : step.sources("materials")) {
        for (const auto& [path, material] : file.entries()) {
            // Keys are checked before writing, because toJson passes on the whole material,
            // whatever it holds.
            checkKeys(material);
            step.write(path + ".material", material.toJson().dump());
            step.catalogue.provide("material", path);
        }
    }
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeMaterials);
}
