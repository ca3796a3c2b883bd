/*
 * Edits a label's text at its end, counting and erasing UTF-8 by whole characters. Typing and
 * erasing build a new string, pass it to `setText` and then call `onChanged`, so handlers run
 * after the text is set.
 */
#include "platform/ui/text_input.h"

namespace ironlane::ui {
namespace {

bool startsCharacter(char byte) {
    // Continuation bytes look like 10xxxxxx, so of the two bytes C3 A9 only the first counts.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

TextInput::TextInput() {
    setOpaque(true);
    restyle().wrap = false;
}

void TextInput::setPrompt(std::string text) {
    prompt = std::move(text);
    invalidate();
}

void TextInput::type(std::string_view typed) {
    std::string result = text();
    auto length = std::ranges::count_if(result, startsCharacter);
    for (const char byte : typed) {
        if (digitsOnly && (byte < '0' || byte > '9')) continue;
        // Tested on first bytes only, so the last character that fits still gets its continuation
        // bytes.
        if (startsCharacter(byte) && ++length > maxLength) break;
        result += byte;
    }
    if (result == text()) return;
    setText(std::move(result));
    onChanged();
}

void TextInput::eraseLast() {
    std::string result = text();
    if (result.empty()) return;
    while (result.size() > 1 && !startsCharacter(result.back())) result.pop_back();
    result.pop_back();
    setText(std::move(result));
    onChanged();
}

void TextInput::setFocused(bool hasFocus) {
    focused = hasFocus;
    invalidate();
}

std::string TextInput::displayedText() const {
    if (focused) return text() + '|';
    return text().empty() ? prompt : text();
}

}  // namespace ironlane::ui
