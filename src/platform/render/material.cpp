/*
 * Turns a ".material" JSON file into a description of how to draw, and answers changes to it by
 * property name. A load goes through cachedAsset with the reader below, which starts from the
 * default material and lays the stored values over it. Holders of one path share the result, so a
 * setter's change shows wherever that material is used.
 */
#include "platform/render/material.h"

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/render/asset_cache.h"
#include "platform/render/sky.h"
#include "platform/scene/fields.h"

namespace ironlane {
namespace {

std::shared_ptr<Material> readMaterial(const std::string& path) {
    // A missing file becomes an empty text, and parsing without exceptions gives a value that is
    // no object, so one check catches both failures.
    const Json values = Json::parse(Assets::read(path + ".material").value_or(""), nullptr, false);
    if (!values.is_object()) {
        Log::error("missing or damaged material: {}", path);
        return nullptr;
    }
    // Stored values are read on behalf of a node, whose name their errors carry.
    SceneObject& reader = SceneObject::create(path);
    const Fields fields(values, reader, reader);
    auto material = std::make_shared<Material>();
    material->loadFields(fields);
    // The key "zenith" decides whether there is a sky. This has to stay before the reader node is
    // destroyed.
    if (values.contains("zenith")) material->sky = std::make_shared<Sky>(fields);
    reader.destroyNow();
    return material;
}

}  // namespace

std::shared_ptr<Material> Material::load(const std::string& path) {
    return cachedAsset(path, readMaterial);
}

void Material::loadFields(const Fields& fields) {
    fields.read("tint", tint);
    fields.read("blend", blend, {"opaque", "alpha", "additive"});
    fields.read("lit", lit);
    fields.read("twoSided", twoSided);
    fields.read("decal", decal);
    fields.read("onTop", onTop);
    fields.read("bends", bends);
    fields.read("backing", backing);
    fields.read("tiling", tiling);
    fields.read("scroll", scroll);
    fields.read("reflectivity", reflectivity);

    std::string path;
    fields.read("texture", path);
    // Leaves an earlier texture alone. A key read below this line would be skipped when no texture
    // is named.
    if (path.empty()) return;
    texture = Texture::load(path);
    if (!texture) fields.reject("texture");
}

void Material::setColor(std::string_view property, Color value) {
    if (property != "_TintColor") return Log::error("materials have no colour {}", property);
    tint = value;
}

void Material::setTexture(std::string_view property, std::shared_ptr<const Texture> value) {
    if (property != "_ReflectTex") return Log::error("materials have no texture {}", property);
    reflection = std::move(value);
}

}  // namespace ironlane
