#pragma once

#include <string_view>

namespace ironlane {

/// The component that is a window's content, and the package that holds it. The bake lists one for each component that
/// its layout marks as a window, as `WinResConfig::<Name>`.
struct PackageComNamePair {
    std::string_view name;
    std::string_view package = "Main";
    std::string_view comName = name;  ///< The component's name once more.
};

}  // namespace ironlane
