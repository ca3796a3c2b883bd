#pragma once

#include <string_view>

#include "platform/ui/label.h"

/// Emoji in rich text and input fields, drawn as the images "Chat/1f600", "Chat/1f601" and so on.
namespace ironlane::RichTextEmojiExtensions {

inline constexpr char32_t firstEmoji = 0x1F600;
inline constexpr int emojiCount = 80;

/// Image URLs by code point.
std::map<char32_t, std::string> GetEmojis();
/// Makes the field draw the emoji as their images.
void EnableEmojis(ui::Label& field);
/// From now on rich text turns [emoji=3] into the emoji of that index.
void RegisterEmojiTagHandler();

/// In UTF-8; empty for an index outside the table.
std::string GetEmojiString(int index);
/// It has emoji, and apart from blanks nothing else.
bool IsAllEmoji(std::string_view text);
/// It has more than emoji, blanks, digits and ASCII punctuation.
bool HasTranslatableText(std::string_view text);

}  // namespace ironlane::RichTextEmojiExtensions
