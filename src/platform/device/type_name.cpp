/*
 * Demangles a type's name and keeps what follows its last colon.
 */
#include "platform/device/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace ironlane {

std::string unqualifiedTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon, `npos + 1` wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace ironlane
