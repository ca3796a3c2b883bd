#pragma once

#include <string>
#include <typeinfo>

namespace ironlane {

/// The class's name as written in the source, without its namespaces.
std::string unqualifiedTypeName(const std::type_info& type);

}  // namespace ironlane
