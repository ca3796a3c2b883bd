#pragma once

#include <string>
#include <vector>

namespace ironlane::bake {

/// One `<symbol>` of a sheet, which becomes one PNG file.
struct Picture {
    std::string name;
    std::string where;           ///< "file:line".
    int width = 0;               ///< Pixels.
    int height = 0;              ///< Pixels.
    std::vector<int> slice;      ///< Nine-slice insets in pixels (left, top, right, bottom), or empty.
    std::string texture;         ///< Resource path when this is a texture for 3D, else empty.
    std::vector<int> iconSizes;  ///< Square sizes in pixels when this is the desktop's icon of the game, else empty.
};

/// An id that a sheet defines or refers to.
struct IdUse {
    std::string id;
    std::string where;  ///< "file:line".
};

/// An SVG file of named pictures and the parts that they share.
struct Sheet {
    std::string body;  ///< Everything inside the root element.
    std::vector<Picture> pictures;
    std::vector<IdUse> definitions;
    std::vector<IdUse> references;

    static Sheet load(const std::string& file);
};

/// Throws when an id is defined twice, or referred to but never defined.
void checkIds(const std::vector<Sheet>& sheets);

}  // namespace ironlane::bake
