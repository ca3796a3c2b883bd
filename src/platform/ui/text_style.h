#pragma once

#include <map>
#include <string>

#include "platform/math/color.h"

namespace ironlane::ui {

/// `Start` and `End` follow the direction of the language.
enum class Align { Left, Centre, Right, Start, End };

struct TextStyle {
    float size = 32;  ///< UI units; the most it takes, as text shrinks to fit.
    Color color = Colors::white;
    float stroke = 3;  ///< Width of the outline in UI units.
    Color strokeColor{0.04f, 0.07f, 0.18f, 1};
    Align align = Align::Centre;
    float verticalAlign = 0.5f;  ///< 0 the top, 1 the bottom.
    bool bold = true;
    bool wrap = true;
    bool rich = false;  ///< Reads the tags [color=#rrggbb], [size=n] and [u], and those of `Settings::richTags`.
    std::map<char32_t, std::string> pictures;  ///< Characters that are drawn as the image of that URL.
};

}  // namespace ironlane::ui
