/*
 * Builds trees of scene objects from JSON templates. A file is parsed into a NodePlan tree, which
 * findPlan caches and each Instance turns into real objects. The order is fixed: all nodes and
 * components are created under an inactive root, then the components load their values, and only
 * then is the root activated. faults shares the build and the load, but collects the errors and
 * destroys the instance instead of activating it.
 */
#include "platform/scene/templates.h"

#include <filesystem>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/fields.h"
#include "platform/scene/globals.h"
#include "platform/scene/layers.h"

namespace ironlane::Templates {
namespace {

struct ComponentPlan {
    std::string type;
    std::string where;  ///< "file:line" in the content.
    Json values;
    bool enabled = true;
};

struct NodePlan {
    std::string name;
    Vector3 position;
    Quat rotation;
    Vector3 scale;
    int layer = 0;
    bool active = true;
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
};

Vector3 readVector(const Json& node, const char* key, float usual) {
    const auto [x, y, z] = node.value(key, std::array{usual, usual, usual});
    return {x, y, z};
}

NodePlan readPlan(Json& node) {
    const auto [w, x, y, z] = node.value("rotation", std::array<float, 4>{1, 0, 0, 0});
    NodePlan plan{node.at("name"), readVector(node, "position", 0), {w, x, y, z}, readVector(node, "scale", 1)};
    plan.layer = std::max(Layers::number(node.value("layer", "Default")), 0);
    plan.active = node.value("active", true);
    // operator[] on a non-const node adds a null for a missing key, and looping over null does
    // nothing, so a node may omit its components and its children.
    for (Json& component : node["components"]) {
        Json& values = component.at("values");
        const bool enabled = values.value("enabled", true);
        // Taken out because it is handled here and not by the component; left in, it could count
        // as an unread key in faults.
        values.erase("enabled");
        plan.components.push_back({component.at("type"), component.at("where"), std::move(values), enabled});
    }
    for (Json& child : node["children"]) plan.children.push_back(readPlan(child));
    return plan;
}

std::unique_ptr<NodePlan> loadPlan(std::string_view path) {
    const auto text = Assets::read(fmt::format("templates/{}.json", path));
    if (!text) return nullptr;
    try {
        Json root = Json::parse(*text);
        // at() throws on a missing name, type, where or values, so one such gap rejects the whole
        // template.
        return std::make_unique<NodePlan>(readPlan(root));
    } catch (const Json::exception& error) {
        Log::error("The template \"{}\" is damaged: {}", path, error.what());
        return nullptr;
    }
}

struct Plans {
    std::map<std::string, std::unique_ptr<NodePlan>, std::less<>> byPath;  ///< Null for one that is missing.
};

const NodePlan* findPlan(std::string_view path) {
    auto& plans = global<Plans>().byPath;
    auto found = plans.find(path);
    // A null result is stored too, so a missing or damaged file is read only once.
    if (found == plans.end()) found = plans.emplace(path, loadPlan(path)).first;
    return found->second.get();
}

/// An instance whose root is still inactive, so that no callback has run.
class Instance {
public:
    Instance(const NodePlan& plan, SceneObject* parent) : root(SceneObject::create(plan.name, parent)) {
        // Children created under an inactive parent start inactive, so this must come before fill.
        root.setActive(false);
        fill(root, plan);
    }

    /// Calls `load(plan, component, fields)` for each component; the component is null for an unknown class.
    template <class Load>
    void forEachComponent(Load load) const {
        // Runs once the whole tree exists, so a value may refer to a node that comes later in the
        // file.
        for (const auto& [plan, node, component] : added) load(*plan, component, Fields(plan->values, *node, root));
    }

    SceneObject& root;

private:
    struct Added {
        // Points into the cached plan, which unique_ptr keeps at a fixed address.
        const ComponentPlan* plan;
        SceneObject* node;
        Component* component;
    };

    void fill(SceneObject& node, const NodePlan& plan) {
        node.setLocalPosition(plan.position);
        node.setLocalRotation(plan.rotation);
        node.setLocalScale(plan.scale);
        node.setLayer(plan.layer);
        if (!plan.active) node.setActive(false);
        for (const ComponentPlan& wanted : plan.components) {
            const auto adder = ComponentRegistry::find(wanted.type);
            added.push_back({&wanted, &node, adder ? &adder(node) : nullptr});
            // Set while the tree is inactive, so the component is already disabled when the root
            // is activated.
            if (adder && !wanted.enabled) added.back().component->setEnabled(false);
        }
        for (const NodePlan& child : plan.children) fill(SceneObject::create(child.name, &node), child);
    }

    std::vector<Added> added;
};

void load(const ComponentPlan& plan, Component* component, const Fields& fields) {
    if (component) return component->loadFields(fields);
    Log::error("unknown component \"{}\"", plan.type);
}

}  // namespace

bool exists(std::string_view path) {
    return findPlan(path) != nullptr;
}

SceneObject* instantiate(std::string_view path, SceneObject* parent) {
    const NodePlan* plan = findPlan(path);
    if (!plan) return nullptr;
    const Instance instance(*plan, parent);
    // A dead parent destroys the root at once; the caller then gets a destroyed object, not null.
    if (instance.root.isDestroyed()) return &instance.root;
    instance.forEachComponent(load);
    instance.root.setActive(plan->active);
    return &instance.root;
}

std::vector<std::string> paths() {
    namespace fs = std::filesystem;
    const fs::path folder = Assets::fullPath("templates");
    std::vector<std::string> found;
    std::error_code missing;
    // With an error code, a missing folder gives an empty list instead of an exception.
    for (const auto& file : fs::recursive_directory_iterator(folder, missing)) {
        // "templates/Entities/Cars/Pip.json" is listed as "Entities/Cars/Pip".
        if (file.path().extension() == ".json")
            found.push_back(file.path().lexically_relative(folder).replace_extension());
    }
    std::ranges::sort(found);
    return found;
}

std::vector<std::string> faults(std::string_view path) {
    const NodePlan* plan = findPlan(path);
    if (!plan) return {fmt::format("there is no template \"{}\"", path)};
    std::vector<std::string> found;
    const Instance instance(*plan, nullptr);
    instance.forEachComponent([&](const ComponentPlan& stored, Component* component, const Fields& fields) {
        load(stored, component, fields);
        // Emptied after each component, so that a message is filed under the component whose load
        // caused it.
        for (const std::string& error : Log::takeErrors()) found.push_back(stored.where + ": " + error);
        // Nothing has read the values of an unknown class, so its keys would only add noise to the
        // one error.
        if (!component) return;
        for (const std::string& key : fields.unreadKeys())
            found.push_back(fmt::format("{}: {} has no value \"{}\"", stored.where, stored.type, key));
    });
    instance.root.destroyNow();
    return found;
}

}  // namespace ironlane::Templates
