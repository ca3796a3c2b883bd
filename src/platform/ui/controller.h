#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handler.h"

namespace ironlane::ui {

/// A set of named pages, of which one is selected; a layout says how its children look on each.
class Controller final : public Object {
public:
    Controller(std::string name, std::vector<std::string> pages);

    /// After another page has been selected and the children have followed.
    HandlerList<> onChanged;
    /// How the layout's children follow.
    HandlerList<> followers;

    const std::string& name() const { return label; }
    const std::vector<std::string>& pages() const { return pageNames; }
    /// Empty while no page is selected.
    std::string page() const;
    /// An unknown name selects no page.
    void setPage(std::string_view page);
    /// Selects the page "true" or "false".
    void setFlag(bool flag) { setPage(flag ? "true" : "false"); }
    /// -1 while no page is selected.
    int index() const { return selected; }
    void setIndex(int index);

private:
    std::string label;
    std::vector<std::string> pageNames;
    int selected = 0;
};

}  // namespace ironlane::ui
