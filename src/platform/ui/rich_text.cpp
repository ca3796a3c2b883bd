/*
 * Turns text with bracketed tags into plain text and spans that hold byte offsets into it. One
 * pass copies the text and hands what stands between brackets to a helper, which opens a span,
 * closes one or appends a replacement; what the helper refuses is copied bracket and all.
 */
#include "platform/ui/rich_text.h"

#include <ranges>

#include "platform/ui/settings.h"

namespace ironlane::ui {
namespace {

/// Takes what stands between a pair of brackets. False when that is no tag.
bool readTag(std::string_view inside, RichText& result) {
    if (inside.starts_with('/')) {
        // Searched from the back, so a closing tag ends the innermost open span of its name.
        for (RichText::Span& span : result.spans | std::views::reverse) {
            if (span.tag != inside.substr(1) || span.end != std::string::npos) continue;
            span.end = result.plain.size();
            return true;
        }
        return false;
    }
    const std::size_t equals = inside.find('=');
    const std::string tag(inside.substr(0, equals));
    const std::string argument(equals == inside.npos ? "" : inside.substr(equals + 1));
    if (tag == "color" || tag == "size" || tag == "u") {
        result.spans.push_back({tag, argument, result.plain.size()});
        return true;
    }
    const auto custom = settings().richTags.find(tag);
    if (custom == settings().richTags.end()) return false;
    // The replacement isn't parsed again, so brackets in it stay as text.
    result.plain += custom->second(argument);
    return true;
}

}  // namespace

RichText RichText::parse(std::string_view text) {
    RichText result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t close = text[at] == '[' ? text.find(']', at) : text.npos;
        if (close != text.npos && readTag(text.substr(at + 1, close - at - 1), result)) {
            at = close;
        } else {
            result.plain += text[at];
        }
    }
    // A span that was never closed still ends at npos; it is cut to the end of the text.
    for (Span& span : result.spans) span.end = std::min(span.end, result.plain.size());
    return result;
}

}  // namespace ironlane::ui
