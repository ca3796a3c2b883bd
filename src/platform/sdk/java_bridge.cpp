/*
 * Resolves classes and their members by name among in-memory instances. `findClass` searches one
 * shared list, and `create` calls the constructor method of the class it finds. Failed lookups
 * throw `Error` instead of returning null.
 */
#include "platform/sdk/java_bridge.h"

#include "platform/scene/globals.h"
#include "platform/sdk/java_classes.h"

namespace ironlane::Java {
namespace {

struct Runtime {
    std::vector<Reference> classes = standInClasses();
};

}  // namespace

const Method& Instance::method(const std::string& name, std::string_view signature) const {
    const auto found = methods.find(name);
    // An empty signature matches any definition. The reverse doesn't hold: a method defined with
    // an empty one, as in `proxy`, is not found when a signature is given.
    if (found == methods.end() || (!signature.empty() && signature != found->second.signature))
        throw Error("no method " + className + '.' + name + std::string(signature));
    return found->second.body;
}

const Value& Instance::field(const std::string& name) const {
    if (!fields.contains(name)) throw Error("no field " + className + '.' + name);
    return fields.at(name);
}

void Instance::define(std::string name, std::string signature, Method body) {
    // Defining a name again replaces the earlier method, so there are no overloads.
    methods[std::move(name)] = {std::move(signature), std::move(body)};
}

Reference findClass(const std::string& name) {
    for (const Reference& known : global<Runtime>().classes) {
        if (known->className == name) return known;
    }
    throw Error("no class " + name);
}

Reference create(const std::string& className) {
    // The constructor method has to return a `Reference`; `std::get` throws on any other value.
    return std::get<Reference>(findClass(className)->call(constructorName));
}

Reference proxy(std::string interfaceName, std::string methodName, Method body) {
    auto made = std::make_shared<Instance>(std::move(interfaceName));
    made->define(std::move(methodName), {}, std::move(body));
    return made;
}

}  // namespace ironlane::Java
