/*
 * Bakes the template sources into JSON assets and the mesh files that they refer to. bakeTemplates
 * loads the sources into one Library, has each template assembled into a Node tree and passes that
 * to TemplateWriter. There describe walks the tree, tells the step's catalogue what the template
 * provides and requires, and stores meshes on the way. The writer remembers the paths it wrote;
 * sweep removes the other files from its two folders, so it has to run last.
 */
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "bake/common/step.h"
#include "bake/templates/assembler.h"

namespace ironlane::bake {
namespace {

using nlohmann::json;

/// Writes assets/templates/<path>.json for each template, and assets/models/<fingerprint>.mesh for each distinct mesh.
class TemplateWriter {
public:
    explicit TemplateWriter(Step& step) : step(step) {}

    void write(const std::string& path, Node root) {
        step.catalogue.provide("template", path);
        writeAsset("templates/" + path + ".json", describe(root, path).dump());
    }

    /// Removes what earlier versions of the content left behind.
    void sweep() const {
        namespace fs = std::filesystem;
        // The files are collected first and removed after the walk, since the standard leaves open
        // whether a directory iterator notices changes made while it runs.
        std::vector<fs::path> stale;
        for (const char* folder : {"/templates", "/models"}) {
            fs::create_directories(step.assetsDir + folder);
            for (const auto& file : fs::recursive_directory_iterator(step.assetsDir + folder)) {
                if (file.is_regular_file() && !written.contains(file.path().lexically_relative(step.assetsDir)))
                    stale.push_back(file);
            }
        }
        for (const fs::path& file : stale) fs::remove(file);
    }

private:
    void writeAsset(const std::string& path, std::string_view bytes) {
        // Only the first call for a path writes. Equal meshes have the same fingerprint and so
        // share one file.
        if (written.insert(path).second) step.write(path, bytes);
    }

    // The mesh is named after its own bytes: a fingerprint of 255 gives "models/00000000000000ff".
    // The component refers to it without the ".mesh" of the file name. A MeshRenderer that the
    // node already has keeps its other values.
    void addRenderer(Node& node) {
        const std::string bytes = toMesh(node.surface).toFile();
        const std::string mesh = fmt::format("models/{:016x}", fingerprint(bytes));
        writeAsset(mesh + ".mesh", bytes);
        auto renderer = std::ranges::find(node.components, "MeshRenderer", &ComponentDraft::type);
        if (renderer == node.components.end())
            renderer = node.components.insert(node.components.begin(), {"MeshRenderer"});
        renderer->values["mesh"] = mesh;
    }

    json describe(const ComponentDraft& component, const std::string& path) {
        const json& values = component.values;
        if (const json material = values.value("material", json()); material.is_string())
            step.catalogue.require("material", material.get<std::string>(), component.where);
        if (const json clips = values.value("clips", json()); clips.is_object()) {
            for (const auto& clip : clips.items()) step.catalogue.provide("clip", path + ":" + clip.key());
        }
        // With a contentDir of "/work/content", "/work/content/a:3" becomes "content/a:3", so the
        // output does not depend on where the content folder lies.
        const bool isInContent = component.where.starts_with(step.contentDir);
        const std::string where =
            isInContent ? "content" + component.where.substr(step.contentDir.size()) : component.where;
        return {{"type", component.type}, {"values", values}, {"where", where}};
    }

    json describe(Node& node, const std::string& path) {
        step.catalogue.provide("node", path + ":" + node.name);
        const auto list = [](Vector3 v) { return json{v.x, v.y, v.z}; };
        json described{{"name", node.name}};
        // Values equal to Node's defaults are left out, so whoever reads the JSON has to assume
        // the same defaults.
        if (node.position != Vector3()) described["position"] = list(node.position);
        if (const Quat q = node.rotation; q != Quat()) described["rotation"] = {q.w, q.x, q.y, q.z};
        if (node.scale != Vector3(1)) described["scale"] = list(node.scale);
        if (!node.active) described["active"] = false;
        if (!node.layer.empty()) {
            step.catalogue.require("layer", node.layer, node.layerWhere);
            described["layer"] = node.layer;
        }
        // This has to precede the loop over the components, because it may insert the MeshRenderer
        // that the loop then describes.
        if (!node.surface.empty()) addRenderer(node);
        for (const ComponentDraft& component : node.components)
            described["components"].push_back(describe(component, path));
        for (Node& child : node.children) described["children"].push_back(describe(child, path));
        return described;
    }

    Step& step;
    std::set<std::string> written;
};

void bakeTemplates(Step& step) {
    Library library;
    // All files go in before the first template is assembled, so a template can use what a later
    // file defines.
    for (const Source& file : step.sources("templates")) library.add(file);
    TemplateWriter writer(step);
    for (const auto& [path, definition] : library.templates) writer.write(path, assemble(library, path));
    writer.sweep();
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeTemplates);
}
