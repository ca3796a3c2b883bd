#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ironlane::ui {

/// Text with its tags taken out.
struct RichText {
    /// The bytes from `start` to `end` stood inside [`tag`=`argument`].
    struct Span {
        std::string tag;
        std::string argument;
        std::size_t start = 0;
        std::size_t end = std::string::npos;
    };

    std::string plain;
    std::vector<Span> spans;

    /// Brackets that make no known tag stay as they are.
    static RichText parse(std::string_view text);
};

}  // namespace ironlane::ui
