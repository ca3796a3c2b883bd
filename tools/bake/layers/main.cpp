/*
 * Bakes layers.yaml into the number of each layer and the pairs of numbers that touch.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "bake/common/step.h"

namespace ironlane::bake {
namespace {

void bakeLayers(Step& step) {
    const Source file = Source::load(step.contentDir + "/layers.yaml");
    nlohmann::json baked;
    std::set<int> taken;
    for (const auto& [name, layer] : file.entries()) {
        layer.allowKeys({"number", "touches"});
        const int number = layer.at("number").integer();
        // The range is tested first, so only a valid number is marked as taken.
        if (number < 0 || number > 30 || !taken.insert(number).second) layer.fail("needs a free number from 0 to 30");
        baked["names"][name] = number;
        for (const Source& other : layer["touches"].items()) {
            if (!file[other.text()]) other.fail("there is no layer \"" + other.text() + "\"");
            // The other layer is looked up in the file, so it may come later. If 2 touches 5, this
            // adds [2, 5]; the reverse pair appears only if 5 names 2 as well.
            baked["touching"].push_back({number, file[other.text()].at("number").integer()});
        }
        step.catalogue.provide("layer", name);
    }
    step.write("layers.json", baked.dump());
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeLayers);
}
