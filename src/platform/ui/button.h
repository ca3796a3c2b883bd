#pragma once

#include "platform/ui/panel.h"

namespace ironlane::ui {

/// A panel that looks pressed under the finger and sounds when clicked. Its title is its `text`.
/// Its controller "button" has the pages "up", "down" and "selected".
class Button : public Panel {
public:
    Button();

    bool selected() const { return chosen; }
    void setSelected(bool selected);
    /// Makes it a tab: a click selects that page, and it is selected while the page is.
    void linkToPage(Controller& controller, std::string page);
    void click() override;

protected:
    void onPressed(bool down) override;
    void onTapped() override;

private:
    void showState();

    Ref<Controller> linked;
    std::string linkedPage;
    bool chosen = false;
    bool pressed = false;
};

}  // namespace ironlane::ui
