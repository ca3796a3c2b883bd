/*
 * Builds the tree of nodes for one template. Parts are worked through depth first: `addPart` makes
 * the copies, `addCopy` places each one and adds its shape or the assembly it uses, then the parts
 * inside it, and so back to `addPart`. A `Place` is handed down by value and carries the target
 * node, the frame within it and the paint. Random numbers and definitions are reached through the
 * evaluation behind each scope. Colliders are fitted and lookups checked once the whole tree
 * stands.
 */
#include "bake/templates/assembler.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include "bake/templates/copies.h"
#include "bake/templates/shapes.h"

namespace ironlane::bake {
namespace {

/// Where a part goes, and what it inherits.
struct Place {
    Node* node;
    Matrix4 frame;     ///< Within the node.
    // Must be updated along with `frame`, since `handFrameToNode` uses it to take the reflection
    // out again.
    Vector3 signs{1};  ///< -1 on the axes in which `frame` reflects.
    Paint paint;
    bool isRoot = false;  ///< The part is the template itself, so its transform is the node's.
};

void addParts(const Value& parts, const Place& place);
void addPart(const Value& definition, const Place& place);

/// The node takes the frame's position, turn and size. A reflection stays behind and goes into its contents.
void handFrameToNode(Place& place, Node& node) {
    // A reflection undoes itself, so multiplying by it once more leaves a pose that a position, a
    // rotation and positive sizes can express. For a part mirrored in x at (2, 0, 0), the node
    // gets that position and no turn, and its contents are flipped in x.
    const Matrix4 reflection = composeMatrix({}, {}, place.signs);
    const Matrix4 pose = place.frame * reflection;
    node.position = pose[3];
    node.scale = {length(pose[0]), length(pose[1]), length(pose[2])};
    // A size of 0 on an axis leaves no direction to normalise, so the node then keeps the rotation
    // it had.
    if (node.scale.x * node.scale.y * node.scale.z > 0)
        node.rotation =
            normalize(glm::quat_cast(glm::mat3(normalize(pose[0]), normalize(pose[1]), normalize(pose[2]))));
    // Parts inside add children to this node or below it, not beside it, so its siblings stay as
    // they are while the pointer is in use.
    place.node = &node;
    place.frame = reflection;
}

// Each name in the path may lie at any depth below the one before it, and direct children are
// tried first. Once a child matches the first name, the rest is looked for beneath that child
// alone.
Node* findBelow(Node& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Node& child : node.children) {
        if (child.name == path.substr(0, slash))
            return slash == path.npos ? &child : findBelow(child, path.substr(slash + 1));
    }
    for (Node& child : node.children) {
        if (Node* found = findBelow(child, path)) return found;
    }
    return nullptr;
}

void enterNode(Place& place, const Value& name) {
    place.node = findBelow(*place.node, name.text());
    if (!place.node) name.fail(fmt::format("there is no node \"{}\" so far", name.text()));
    // The frame starts over at the node found, but the signs stay, so that the contents of a
    // mirrored part remain mirrored there.
    place.frame = composeMatrix({}, {}, place.signs);
}

void addComponents(Node& node, const Value& components) {
    for (const auto& [type, written] : components.entries()) {
        if (type == "<<") {
            for (const Value& shared : written.items()) addComponents(node, shared);
            continue;
        }
        // A type with nothing written after it still adds a component, with no values of its own.
        const nlohmann::json values = written ? written.toJson() : nlohmann::json::object();
        const auto earlier = std::ranges::find(node.components, type, &ComponentDraft::type);
        if (values.is_object() && earlier != node.components.end()) {
            // A merge patch replaces single keys, merges nested objects and removes keys whose new
            // value is null. A list of values skips this and adds one component for each entry.
            earlier->values.merge_patch(values);
            earlier->where = written.where();
            continue;
        }
        for (const auto& one : values.is_array() ? values : nlohmann::json::array({values})) {
            if (!one.is_object()) written.fail("expected keys and values");
            node.components.push_back({type, one, written.where()});
        }
    }
}

/// `arguments` is the part that uses the assembly, if any.
void addAssembly(const Term& definition, Scope scope, Keys* arguments, const Place& place) {
    scope = scope.fresh();
    for (const auto& [name, usual] : Value(&definition, scope)["params"].entries()) {
        const Value given = arguments ? (*arguments)[name] : Value(nullptr, scope);
        // The scope grows with each parameter, so a usual value can refer to the parameters listed
        // before it.
        scope = scope.with(name, given ? given : usual.seenFrom(scope));
    }
    addPart({&definition, scope}, place);
}

void addUsed(Keys& part, const Place& place) {
    const Value use = part["use"];
    const Library& library = use.scope().evaluation().library;
    // Assemblies are searched first, so one of them hides a template of the same name.
    const Term* definition = findTerm(library.assemblies, use.text());
    if (!definition) definition = findTerm(library.templates, use.text());
    if (!definition) use.fail(fmt::format("unknown assembly \"{}\"", use.text()));
    addAssembly(*definition, use.scope(), &part, place);
}

void move(Keys& part, Place& place) {
    const Vector3 scale = part["scale"].vector(Vector3(1));
    // "on" wins over "at" if both are written; `readShape` is later told which of them was used.
    const Vector3 position = (part["on"] ? part["on"] : part["at"]).vector({});
    place.frame *= composeMatrix(position, fromEuler(part["turn"].vector({})), scale);
    // A scale of (-2, 1, 1) flips the sign of x; 0 counts as positive.
    for (int axis = 0; axis < 3; ++axis) place.signs[axis] *= scale[axis] < 0 ? -1 : 1;
}

// `place` is a copy, so what changes here reaches the parts inside but not the next sibling.
void addCopy(Keys& part, Place place) {
    move(part, place);
    // The flag is cleared in the same step, because an assembly used by the root part gets this
    // place too and must not set the node's transform a second time.
    if (std::exchange(place.isRoot, false)) handFrameToNode(place, *place.node);
    // A part without a name gets no node: its shapes join the surface of the current one, placed
    // by the frame.
    if (const Value name = part["node"]) handFrameToNode(place, place.node->children.emplace_back(Node{name.text()}));
    if (part["paint"]) place.paint = readPaint(part["paint"]);

    Node& node = *place.node;
    for (const Value& path : part["lookups"].items()) node.lookups.emplace_back(path.text(), path.where());
    if (part["use"])
        addUsed(part, place);
    else
        std::ranges::move(readShape(part, place.paint, place.frame, bool(part["on"])),
                          std::back_inserter(node.surface));
    // Follows the used assembly so that "into" can find the nodes which that assembly has made.
    addParts(part["parts"], place);

    // From here on the part's own settings come after those of the assembly it uses, and so win on
    // a shared node.
    if (const Value layer = part["layer"]) {
        node.layer = layer.text();
        node.layerWhere = layer.where();
    }
    // Falls back on the present value, so leaving the key out keeps what an assembly has set.
    node.active = part["active"].flag(node.active);
    addComponents(node, part["components"]);
}

void addPart(const Value& definition, const Place& place) {
    if (!definition.isMap()) definition.fail("expected a part");
    const Nesting nesting(definition);
    Keys part(definition);
    part["params"];
    // Comes before the copies are read, since scattering them draws numbers. The new sequence
    // stays in use for the parts that follow.
    if (part["seed"]) definition.scope().evaluation().chance = RandomGenerator(part["seed"].count(0));
    bool isAdded = false;
    for (const Copy& copy : readCopies(part, definition.scope())) {
        // From here the keys are read with the copy's own names, so "if" can depend on its side or
        // index.
        part.enter(copy.scope);
        if (!part["if"].flag(true)) continue;
        Place inner = place;
        // Has to come before the copy's frame is applied, because `enterNode` resets the frame and
        // would drop the copy's offset.
        if (part["into"]) enterNode(inner, part["into"]);
        inner.frame *= copy.frame;
        inner.signs *= copy.signs;
        addCopy(part, inner);
        isAdded = true;
    }
    // If each copy was left out, the keys that `addCopy` reads have not been asked for, so they
    // cannot be told from unknown ones.
    if (isAdded) part.refuseOthers();
}

void addParts(const Value& parts, const Place& place) {
    for (const Value& item : parts.items()) {
        const Value part = item.resolved();
        // Lists within lists are flattened, and empty entries are passed over.
        if (part.isList()) {
            const Nesting nesting(part);
            addParts(part, place);
        } else if (part) {
            addPart(part, place);
        }
    }
}

Bounds subtreeBounds(const Node& node, const Matrix4& frame) {
    Bounds bounds = boundsOf(node.surface, frame);
    for (const Node& child : node.children) bounds.include(subtreeBounds(child, frame * child.matrix()));
    return bounds;
}

// Stricter than `findBelow`: each name must be a direct child of the one before, and the first
// child of that name decides.
const Node* findPath(const Node& node, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    for (const Node& child : node.children) {
        if (child.name != first) continue;
        return first.size() == path.size() ? &child : findPath(child, path.substr(first.size() + 1));
    }
    return nullptr;
}

/// Refuses a template that lacks a node that code looks up in it, at the line that declares the lookup.
void checkLookups(const Node& node) {
    for (const auto& [path, where] : node.lookups) {
        if (!findPath(node, path))
            throw Error(fmt::format("{}: the code looks up \"{}\" below \"{}\", which has no such node", where, path,
                                    node.name));
    }
    for (const Node& child : node.children) checkLookups(child);
}

void fitColliders(Node& node) {
    for (ComponentDraft& component : node.components) {
        if (component.type != "BoxCollider" || !component.values.contains("fit")) continue;
        const bool fits = component.values["fit"] == true;
        // The key is an instruction to this step, so it is removed whether or not it is true.
        component.values.erase("fit");
        if (!fits) continue;
        // A node with shapes of its own is fitted to those alone, and one without any to
        // everything beneath it.
        const Bounds bounds = node.surface.empty() ? subtreeBounds(node, {}) : boundsOf(node.surface);
        if (bounds.isEmpty()) throw Error(component.where + ": there are no shapes to fit the collider to");
        const Vector3 centre = bounds.centre(), size = bounds.size();
        component.values["center"] = {centre.x, centre.y, centre.z};
        component.values["size"] = {size.x, size.y, size.z};
    }
    for (Node& child : node.children) fitColliders(child);
}

}  // namespace

Node assemble(const Library& library, const std::string& path) {
    // Seeding with the path gives a template the same random numbers in every run, whatever else
    // is built before it.
    Evaluation evaluation{library, RandomGenerator(fingerprint(path))};
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    Node root{path.substr(path.rfind('/') + 1)};
    try {
        addAssembly(library.templates.at(path), Scope(evaluation), nullptr, {.node = &root, .isRoot = true});
        fitColliders(root);
        checkLookups(root);
    } catch (const Error& error) {
        throw Error(fmt::format("{} (in {})", error.what(), path));
    }
    return root;
}

std::uint64_t fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // This is FNV-1a; the multiplication wraps at 64 bits. Reading bytes as unsigned keeps values
    // above 127 alike on platforms where `char` is signed. A change here would reseed every
    // template.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

}  // namespace ironlane::bake
