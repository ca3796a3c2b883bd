#include "gallery/faults.h"

#include <fmt/core.h>

#include "drive/widgets.h"
#include <span>

#include "platform/ui/button.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/loader.h"
#include "platform/ui/paths.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroller.h"

namespace ironlane::drive {
namespace {

// In UI units.
constexpr float smallestText = 18;
constexpr float smallestButton = 88;
constexpr float bannerHeight = 106;

bool scrolls(const ui::Widget& widget) {
    return widget.parent() && (widget.parent()->scroller() || scrolls(*widget.parent()));
}

// These two give null when there is none.
const char* faultOf(ui::Label& label) {
    if (label.text().empty()) return nullptr;
    if (label.overflows()) return "leaves its box";
    if (label.lacksGlyph()) return "lacks a glyph";
    if (label.fittedSize() < smallestText) return "is too small to read";
    if (label.text().find('{') != std::string::npos) return "has a placeholder";
    return nullptr;
}

const char* faultOf(const ui::Button& button) {
    if (!button.touchable() || button.onClick.empty()) return nullptr;
    if (std::min(button.width(), button.height()) < smallestButton) return "is too small to hit";
    const Rect bounds = button.boundsInRoot();
    const bool isHidden = bounds.y + bounds.height > ui::screen().root().height() - bannerHeight;
    if (scrolls(button)) return nullptr;
    if (isHidden) return "reaches under the banner";
    // Whatever a window draws takes touches, so a picture laid over a button must say that it lets them through.
    const ui::Widget* touched = touchedAtCentre(button);
    return touched && touched->isInside(button) ? nullptr : "is covered";
}

/// A picture of the window that is drawn after the list, outside it, over that point; or what takes a touch there, when
/// that is not the list.
bool isCovered(const ui::Panel& list, Vector2 point, std::span<ui::Widget* const> drawnLater) {
    const ui::Widget* touched = ui::screen().hitTest(point);
    if (!touched || !(touched == &list || touched->isInside(list))) return true;
    return std::ranges::any_of(drawnLater, [&](ui::Widget* above) {
        const bool isPicture = above->as<ui::Image>() || above->as<ui::Loader>() || above->as<ui::Graph>();
        return isPicture && above->alpha() > 0 && !above->isInside(list) && above->boundsInRoot().contains(point);
    });
}

/// Scrolled to its end, a list must show its last row, or as much of it as the view holds, clear of whatever lies over
/// the list (the home screen's dock and tabs among them). Null when it does.
const char* faultOfEnd(ui::Panel& list, std::span<ui::Widget* const> drawnLater) {
    ui::Scroller& scroller = *list.scroller();
    const float start = scroller.offset();
    scroller.scrollTo(scroller.range());
    const int axis = scroller.axis();
    const auto from = [axis](const Rect& rect) { return axis == 0 ? rect.x : rect.y; };
    const auto to = [axis](const Rect& rect) { return axis == 0 ? rect.x + rect.width : rect.y + rect.height; };
    // An empty panel is room, not a row.
    const auto isRoom = [](ui::Widget& row) {
        const auto* panel = row.as<ui::Panel>();
        return panel && panel->childCount() == 0 && !panel->backdrop();
    };
    const ui::Widget* last = nullptr;
    for (ui::Widget* row : list.children()) {
        if (row->isShown() && !isRoom(*row) && (!last || to(row->boundsInRoot()) > to(last->boundsInRoot())))
            last = row;
    }
    const char* fault = nullptr;
    if (last) {
        const Rect row = last->boundsInRoot(), view = list.boundsInRoot();
        const Rect across{row.y, row.x, row.height, row.width};  // The other axis, as the first.
        const float inset = 6;
        std::vector<float> edges{to(row) - inset};
        // A row taller than what the list's padding leaves of the view may begin before it.
        if (from(row) >= from(view)) edges.push_back(from(row) + inset);
        if (to(row) > to(view) + 1) fault = "leaves its last row cut off";
        for (const float edge : edges) {
            for (const float side : {from(across) + inset, (from(across) + to(across)) / 2, to(across) - inset}) {
                const Vector2 point = axis == 0 ? Vector2(edge, side) : Vector2(side, edge);
                if (!fault && isCovered(list, point, drawnLater)) fault = "has its last row covered";
            }
        }
    }
    scroller.scrollTo(start);
    return fault;
}

}  // namespace

std::vector<std::string> findFaults(ui::Widget& top) {
    std::vector<std::string> faults;
    const std::vector<ui::Widget*> shown = ui::shownWidgets(top);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        ui::Widget* widget = shown[index];
        if (auto* list = widget->as<ui::Panel>(); list && list->scroller()) {
            if (const char* fault = faultOfEnd(*list, std::span(shown).subspan(index + 1)))
                faults.push_back(fmt::format("{} {}", drive::pathOf(*widget), fault));
        }
        auto* label = widget->as<ui::Label>();
        const auto* button = widget->as<ui::Button>();
        if (const char* fault = label ? faultOf(*label) : button ? faultOf(*button) : nullptr)
            faults.push_back(fmt::format("{} {}: \"{}\"", drive::pathOf(*widget), fault, widget->text()));
    }
    return faults;
}

}  // namespace ironlane::drive
