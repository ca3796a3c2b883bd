#pragma once

#include "bake/templates/library.h"
#include "bake/templates/node.h"

namespace ironlane::bake {

/// Works out the library's template of that path: its assemblies, copies and shapes.
Node assemble(const Library& library, const std::string& path);

/// The same on every machine, unlike `std::hash`.
std::uint64_t fingerprint(std::string_view bytes);

}  // namespace ironlane::bake
