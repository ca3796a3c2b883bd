#pragma once

#include "platform/ui/button.h"

namespace ironlane::ui {

/// A button that drops down a list of choices, and shows the chosen one as its title.
class ComboBox final : public Button {
public:
    /// The player has chosen.
    HandlerList<> onChanged;

    const std::vector<std::string>& items() const { return choices; }
    /// Keeps the selected index as far as the new items allow.
    void setItems(std::vector<std::string> items);
    /// -1 without items.
    int selectedIndex() const { return chosenIndex; }
    void setSelectedIndex(int index);
    void click() override;

private:
    void onRemovedFromScreen() override;
    Widget& makeRow(int index);

    std::vector<std::string> choices;
    int chosenIndex = -1;
    Ref<Panel> dropDown;
};

}  // namespace ironlane::ui
