/*
 * Maps indexes 0 to 79 to the code points 1F600 to 1F64F and builds the image table, the tag
 * handler and the text tests on that range. Both tests first strip these emoji and judge what is
 * left, so an emoji outside the range counts as ordinary text.
 */
#include "framework/ui/rich_text_emoji_extensions.h"

#include <cctype>

#include <fmt/core.h>

#include "platform/math/parse_number.h"
#include "platform/ui/settings.h"

namespace ironlane::RichTextEmojiExtensions {
namespace {

std::string withoutEmoji(std::string_view text) {
    std::string rest(text);
    for (int index = 0; index < emojiCount; ++index) {
        const std::string emoji = GetEmojiString(index);
        // The search ends only because an index inside the table never gives an empty string,
        // which would be found again without end.
        for (std::size_t at; (at = rest.find(emoji)) != rest.npos;) rest.erase(at, emoji.size());
    }
    return rest;
}

}  // namespace

std::map<char32_t, std::string> GetEmojis() {
    std::map<char32_t, std::string> urls;
    for (std::uint32_t code = firstEmoji; code < firstEmoji + emojiCount; ++code)
        urls[code] = fmt::format("Chat/{:x}", code);
    return urls;
}

void EnableEmojis(ui::Label& field) {
    field.restyle().pictures = GetEmojis();
}

void RegisterEmojiTagHandler() {
    ui::settings().richTags["emoji"] = [](const std::string& argument) {
        return GetEmojiString(parseNumber<int>(argument).value_or(-1));
    };
}

std::string GetEmojiString(int index) {
    if (index < 0 || index >= emojiCount) return {};
    const char32_t code = firstEmoji + index;
    const auto sixBits = [code](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3F)); };
    // Four-byte UTF-8: index 3 is U+1F603 and gives F0 9F 98 83.
    return {static_cast<char>(0xF0 | code >> 18), sixBits(12), sixBits(6), sixBits(0)};
}

bool IsAllEmoji(std::string_view text) {
    const std::string rest = withoutEmoji(text);
    // The size test turns down empty and blank text, which `all_of` alone would accept.
    return rest.size() < text.size() &&
           std::ranges::all_of(rest, [](unsigned char byte) { return std::isspace(byte); });
}

bool HasTranslatableText(std::string_view text) {
    return std::ranges::any_of(withoutEmoji(text),
                               [](unsigned char byte) { return byte > 0x7F || std::isalpha(byte); });
}

}  // namespace ironlane::RichTextEmojiExtensions
