#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

/// Java classes and objects, reached by name. There is no virtual machine behind them, only the stand-ins of
/// java_classes.cpp.
namespace ironlane::Java {

class Instance;
using Reference = std::shared_ptr<Instance>;

struct Bytes {
    std::string content;
};

/// Empty is null, and the result of a method that has none.
using Value = std::variant<std::monostate, bool, std::string, Bytes, Reference>;
using Arguments = std::vector<Value>;
using Method = std::function<Value(const Arguments&)>;

/// An unknown class, method or field.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An object, or a class with its static members. Looking members up is safe on any thread.
class Instance {
public:
    explicit Instance(std::string className) : className(std::move(className)) {}

    /// A signature, when one is given, must be that of the definition.
    const Method& method(const std::string& name, std::string_view signature = {}) const;
    Value call(const std::string& name, const Arguments& arguments = {}) const { return method(name)(arguments); }
    const Value& field(const std::string& name) const;

    void define(std::string name, std::string signature, Method body);

    const std::string className;
    std::map<std::string, Value> fields;

private:
    struct Definition {
        std::string signature;
        Method body;
    };

    std::map<std::string, Definition> methods;
};

/// These two on the main thread only.
Reference findClass(const std::string& name);
Reference create(const std::string& className);

/// An object whose one method implements that interface.
Reference proxy(std::string interfaceName, std::string methodName, Method body);

}  // namespace ironlane::Java
