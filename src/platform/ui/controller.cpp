/*
 * Keeps the selected page as an index, -1 for none; both setters end in setIndex.
 */
#include "platform/ui/controller.h"

#include <utility>

namespace ironlane::ui {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : label(std::move(name)), pageNames(std::move(pages)) {}

std::string Controller::page() const {
    return selected >= 0 ? pageNames[selected] : std::string();
}

void Controller::setPage(std::string_view page) {
    setIndex(static_cast<int>(std::ranges::find(pageNames, page) - pageNames.begin()));
}

void Controller::setIndex(int index) {
    if (index < 0 || index >= std::ssize(pageNames)) index = -1;
    // The new index is stored before the handlers run, and selecting the same page again calls
    // nothing.
    if (std::exchange(selected, index) == index) return;
    followers();
    onChanged();
}

}  // namespace ironlane::ui
