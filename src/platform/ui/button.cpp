/*
 * Turns the chosen and pressed flags into a page of the "button" controller. As a tab it is tied
 * to another controller both ways: a click sets the page there, and that controller's followers
 * update the selection here.
 */
#include "platform/ui/button.h"

#include "platform/ui/settings.h"

namespace ironlane::ui {

Button::Button() {
    setOpaque(true);
    addController("button", {"up", "down", "selected"});
}

void Button::setSelected(bool selected) {
    chosen = selected;
    showState();
}

void Button::linkToPage(Controller& controller, std::string page) {
    linked = controller;
    linkedPage = std::move(page);
    const Action follow{this, [this] { setSelected(linked->page() == linkedPage); }};
    controller.followers.add(follow);
    // Followers run only on a change, so the present page is taken over here.
    follow();
}

void Button::click() {
    if (linked) linked->setPage(linkedPage);
    Panel::click();
}

void Button::onPressed(bool down) {
    pressed = down;
    showState();
}

void Button::onTapped() {
    if (settings().soundEnabled) settings().playButtonSound(settings().buttonVolume);
    click();
}

void Button::showState() {
    if (Controller* state = controller("button")) state->setPage(chosen ? "selected" : pressed ? "down" : "up");
}

}  // namespace ironlane::ui
