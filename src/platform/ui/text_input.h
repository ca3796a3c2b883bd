#pragma once

#include <string_view>

#include "platform/ui/label.h"

namespace ironlane::ui {

/// One line that takes the keyboard when touched.
class TextInput final : public Label {
public:
    TextInput();

    HandlerList<> onChanged;
    bool digitsOnly = false;
    int maxLength = 64;  ///< Characters.

    /// Shown while it is empty.
    void setPrompt(std::string text);
    /// Appends typed UTF-8.
    void type(std::string_view typed);
    void eraseLast();
    void setFocused(bool hasFocus);

private:
    std::string displayedText() const override;

    std::string prompt;
    bool focused = false;
};

}  // namespace ironlane::ui
