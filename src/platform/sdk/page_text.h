#pragma once

#include <string>
#include <string_view>

namespace ironlane {

/// What a reader gets out of a web page.
struct PageText {
    static PageText fromHtml(std::string_view html);

    std::string title;
    std::string body;  ///< Paragraphs, with an empty line between them.
};

}  // namespace ironlane
