/*
 * Reads layer names and touching pairs from a JSON asset at first use, then answers lookups from
 * that table until the globals are reset.
 */
#include "platform/scene/layers.h"

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

struct LayerTable {
    LayerTable() {
        const auto file = nlohmann::json::parse(Assets::read("layers.json").value_or(""), nullptr, false);
        // Text that can't be parsed also ends here, leaving just "Default" and no layers that
        // touch.
        if (!file.contains("names")) return;
        for (const auto& [name, number] : file["names"].items()) numbers[name] = number;
        for (const auto& pair : file.value("touching", nlohmann::json())) {
            const int first = pair[0], second = pair[1];
            // Both directions are set: the pair [8, 10] gives layer 8 bit 10 and layer 10 bit 8.
            touching.at(first) |= layerBit(second);
            touching.at(second) |= layerBit(first);
        }
    }

    std::map<std::string, int, std::less<>> numbers{{"Default", 0}};
    std::array<LayerMask, 32> touching{};
};

}  // namespace

int Layers::number(std::string_view name) {
    const auto& numbers = global<LayerTable>().numbers;
    const auto found = numbers.find(name);
    return found == numbers.end() ? -1 : found->second;
}

LayerMask Layers::touching(int layer) {
    return global<LayerTable>().touching[layer & 31];
}

}  // namespace ironlane
