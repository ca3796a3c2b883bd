/*
 * Keeps two tables, one of numbers and one of textures, which `global` tells apart by type, so a
 * number and a texture may share a name.
 */
#include "platform/render/shader_globals.h"

#include <map>

#include "platform/scene/globals.h"

namespace ironlane::ShaderGlobals {
namespace {

template <class T>
struct Values {
    std::map<std::string, T, std::less<>> byName;

    // A name that was never set gives `T()`: 0 for a number, null for a texture. `std::less<>`
    // lets the view be looked up without building a string.
    T get(std::string_view name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? T() : found->second;
    }
};

using Numbers = Values<float>;
using Textures = Values<std::shared_ptr<const Texture>>;

}  // namespace

void setNumber(std::string_view name, float value) {
    global<Numbers>().byName[std::string(name)] = value;
}

float number(std::string_view name) {
    return global<Numbers>().get(name);
}

void setTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    global<Textures>().byName[std::string(name)] = std::move(texture);
}

std::shared_ptr<const Texture> texture(std::string_view name) {
    return global<Textures>().get(name);
}

void straightenWorld() {
    for (const std::string_view name : {curveX, curveY, curveZ}) setNumber(name, 0);
}

}  // namespace ironlane::ShaderGlobals
