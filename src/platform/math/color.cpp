/*
 * Parses a hex colour two digits at a time and gives nothing for malformed text.
 */
#include "platform/math/color.h"

#include <charconv>

namespace ironlane {

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    Color color = Colors::white;
    // The halved length counts the channels: 7 / 2 = 3 and 9 / 2 = 4. With three, alpha keeps
    // white's 1.
    for (int channel = 0; channel < std::ssize(text) / 2; ++channel) {
        const char* digits = text.data() + 1 + channel * 2;
        unsigned value = 0;
        if (std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) return std::nullopt;
        color[channel] = static_cast<float>(value) / 255;
    }
    return color;
}

}  // namespace ironlane
