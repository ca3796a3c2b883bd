#pragma once

#include <list>

#include <nlohmann/json.hpp>

#include "bake/templates/surface.h"

namespace ironlane::bake {

struct ComponentDraft {
    std::string type;
    nlohmann::json values;
    std::string where;  ///< "file:line" of the last part that gave it values.
};

/// One scene object of a template.
struct Node {
    Matrix4 matrix() const { return composeMatrix(position, rotation, scale); }

    std::string name;
    Vector3 position;
    Quat rotation;
    Vector3 scale{1};
    std::string layer;  ///< Empty for the default layer.
    std::string layerWhere;
    bool active = true;
    Surface surface;  ///< All its shapes, in its own space.
    std::vector<ComponentDraft> components;
    std::list<Node> children;
    /// Paths below this node that the game's code finds by name, each with the "file:line" that declares it.
    std::vector<std::pair<std::string, std::string>> lookups;
};

}  // namespace ironlane::bake
