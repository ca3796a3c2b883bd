#pragma once

#include <map>

#include "platform/ui/layout.h"
#include "platform/ui/panel.h"

namespace ironlane::ui {

/// Makes the widgets of one component.
class LayoutBuilder {
public:
    /// By component URL.
    using Creators = std::map<std::string, std::function<Panel&()>>;

    static Widget& build(const std::shared_ptr<const Layout>& component, const Creators& creators);

private:
    LayoutBuilder(std::shared_ptr<const Layout> component, const Creators& creators)
        : component(std::move(component)), creators(creators) {}

    Widget& instantiate(const Layout& layout) const;
    Widget& add(const Layout& layout, Panel* parent);
    void addTransitions(const Layout& layout, Panel& panel, std::size_t firstWidget) const;
    void followPages(const Layout& layout, Widget& widget) const;

    std::shared_ptr<const Layout> component;  ///< Widgets that follow pages keep it alive.
    const Creators& creators;
    std::vector<Widget*> built;  ///< Depth first.
};

}  // namespace ironlane::ui
