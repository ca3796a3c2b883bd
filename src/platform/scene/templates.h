#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

/// Authored trees of scene objects, by path: "Entities/Cars/Pip". See docs/formats/templates.md.
namespace ironlane::Templates {

bool exists(std::string_view path);

/// A new instance named after the last part of the path, with the template's own transform as its local one. The whole
/// instance stands, with its stored values, before the first creation callback. Null when there is no such template.
SceneObject* instantiate(std::string_view path, SceneObject* parent = nullptr);

/// The paths of all templates, sorted.
std::vector<std::string> paths();

/// What is wrong with the template's components, each as "file:line: message": unknown classes, keys that nobody reads,
/// bad values and missing nodes. No creation callback runs. Takes the error lines that the log holds.
std::vector<std::string> faults(std::string_view path);

}  // namespace ironlane::Templates
