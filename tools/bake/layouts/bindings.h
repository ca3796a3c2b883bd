#pragma once

#include "bake/layouts/element.h"

namespace ironlane::bake {

/// "main_battle_window_collect.h".
std::string bindingFileName(const Library::Definition& component);
/// The header of a component's binding class. Fails when the component lacks what its `bind` names.
std::string bindingHeader(const Element& component);

}  // namespace ironlane::bake
