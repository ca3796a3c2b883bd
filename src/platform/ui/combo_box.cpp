/*
 * Shows the chosen item as the button's title and, on a click, builds a new drop-down with one
 * label for each choice and gives it to the screen as a popup. Choosing a row hides the popup,
 * selects the item and then calls the handlers.
 */
#include "platform/ui/combo_box.h"

#include "platform/ui/graph.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"

namespace ironlane::ui {
namespace {

constexpr float rowHeight = 88;
constexpr float mostRows = 6.5f;  ///< Half a row shows that there are more.
constexpr Color dropDownColor{0.07f, 0.11f, 0.25f, 1};
constexpr Color chosenColor{1, 0.82f, 0.25f, 1};

}  // namespace

void ComboBox::setItems(std::vector<std::string> items) {
    choices = std::move(items);
    // Selecting again brings the index into the new range and renews the title; -1 becomes 0 once
    // there are items.
    setSelectedIndex(chosenIndex);
}

void ComboBox::setSelectedIndex(int index) {
    // The upper bound comes last, so an empty list gives -1; with three items, 7 becomes 2.
    chosenIndex = std::min(std::max(index, 0), static_cast<int>(choices.size()) - 1);
    setText(chosenIndex >= 0 ? choices[chosenIndex] : "");
}

void ComboBox::click() {
    Button::click();
    if (choices.empty() || isDestroyed()) return;
    auto& backing = make<Graph>();
    backing.setColor(dropDownColor);
    backing.border = 3;
    dropDown = make<Panel>();
    dropDown->setName("dropDown");
    dropDown->setBackdrop(backing);
    dropDown->setCornerRadius(16);
    // Three choices make it 264 units high; ten stop at 572, and the rest is reached by scrolling.
    dropDown->setSize({width(), rowHeight * std::min(static_cast<float>(choices.size()), mostRows)});
    dropDown->setFlow({Flow::Kind::Column});
    dropDown->makeScrollable(1);
    for (int index = 0; index < std::ssize(choices); ++index) dropDown->addChild(makeRow(index));
    screen().showPopup(*dropDown, *this, false, false, true);
}

Widget& ComboBox::makeRow(int index) {
    auto& row = make<Label>();
    row.setName(choices[index]);
    row.setText(choices[index]);
    row.setSize({width(), rowHeight});
    if (index == chosenIndex) row.restyle().color = chosenColor;
    row.onClick.add({this, [this, index] {
                         screen().hidePopup();
                         // Selected before the handlers run, so that they read the new index.
                         // Selecting from code doesn't call them.
                         setSelectedIndex(index);
                         onChanged();
                     }});
    return row;
}

void ComboBox::onRemovedFromScreen() {
    if (dropDown) dropDown->destroyNow();
}

}  // namespace ironlane::ui
