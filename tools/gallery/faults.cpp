#include "gallery/faults.h"

#include <fmt/core.h>

#include "drive/widgets.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/paths.h"
#include "platform/ui/screen.h"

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

}  // namespace

std::vector<std::string> findFaults(ui::Widget& top) {
    std::vector<std::string> faults;
    for (ui::Widget* widget : ui::shownWidgets(top)) {
        auto* label = widget->as<ui::Label>();
        const auto* button = widget->as<ui::Button>();
        if (const char* fault = label ? faultOf(*label) : button ? faultOf(*button) : nullptr)
            faults.push_back(fmt::format("{} {}: \"{}\"", drive::pathOf(*widget), fault, widget->text()));
    }
    return faults;
}

}  // namespace ironlane::drive
