/*
 * Keeps the list of live renderers and lets several of them share one material until one wants to
 * change it.
 */
#include "platform/render/renderer.h"

#include "platform/scene/fields.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

struct LiveRenderers {
    std::vector<Renderer*> list;
};

}  // namespace

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    ownsSurface = !material;
    surface = material ? std::move(material) : std::make_shared<Material>();
}

Material& Renderer::material() {
    // The copy detaches this renderer, so that changes through the result leave the others that
    // share the material alone.
    if (!ownsSurface) surface = std::make_shared<Material>(*surface);
    ownsSurface = true;
    return *surface;
}

void Renderer::useSeeThroughMaterial() {
    material() = {.blend = Material::Blend::Alpha, .lit = false, .twoSided = true};
}

void Renderer::loadFields(const Fields& fields) {
    std::string path;
    fields.read("material", path);
    if (!path.empty()) setMaterial(Material::load(path));
    // Tried on a copy first: keys that change nothing leave the material shared.
    Material changed = *surface;
    changed.loadFields(fields);
    if (changed != *surface) material() = std::move(changed);
}

void Renderer::onEnable() {
    auto& live = global<LiveRenderers>().list;
    place = live.size();
    live.push_back(this);
}

void Renderer::onDisable() {
    auto& live = global<LiveRenderers>().list;
    // The last renderer fills the gap and learns its new place, which is quick but changes the
    // order.
    live[place] = live.back();
    live[place]->place = place;
    live.pop_back();
}

const std::vector<Renderer*>& Renderer::all() {
    return global<LiveRenderers>().list;
}

}  // namespace ironlane
