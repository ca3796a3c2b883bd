/*
 * Translates between widgets and slash-separated paths that begin with a window's name. Downward
 * lookups start from the live window found by the first segment and stop at the first step that
 * fails, giving null. Upward lookups climb the parents to the nearest enclosing window.
 */
#include "framework/ui/ui_manager.h"
#include "platform/ui/paths.h"

namespace ironlane {
namespace {

// The widget itself counts if it is a window; null when the climb ends at a root without meeting
// one.
const BaseWindow* windowOf(const ui::Widget& widget) {
    const auto* window = dynamic_cast<const BaseWindow*>(&widget);
    return window || !widget.parent() ? window : windowOf(*widget.parent());
}

// Accepts the "2" of "@2", but not an empty string or a sign.
bool isIndex(std::string_view digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == digits.npos;
}

}  // namespace

ui::Widget* UIManager::GetUIObjectByPath(std::string_view path) const {
    const auto segments = ui::splitPath(path, pathSegChar);
    ui::Widget* current = segments.empty() ? nullptr : GetWindow(segments[0]);
    // Starts at the first segment again, although it has already found the window: the content
    // pane bears the window's name, so this step leads from the window into its content.
    for (auto segment = segments.begin(); current && segment != segments.end(); ++segment) {
        ui::Widget* next = ui::stepInto(*current, *segment);
        if (!current->as<ui::Panel>()) {
            Log::error("ret 不是组件或者loader,win name:{},:{}  {}", segments[0], path, current->name());
        } else if (segment->starts_with('@') && !isIndex(segment->substr(1))) {
            Log::error("get win path error,{} {}", path, *segment);
        } else if (!next) {
            Log::error("不能找到ui对象,win name:{},:{}  {}", segments[0], path, *segment);
        }
        current = next;
    }
    return current;
}

std::string UIManager::GetUIObjPath(const ui::Widget& obj) const {
    return ui::pathOf(obj, windowOf(obj));
}

std::string UIManager::GetWindowNameByChild(const ui::Widget& obj) const {
    const BaseWindow* window = windowOf(obj);
    return window ? window->name() : std::string();
}

ui::Widget* UIManager::GetWindowChildByPath(std::string_view path) const {
    const auto segments = ui::splitPath(path, pathSegChar);
    const BaseWindow* window = segments.empty() ? nullptr : GetWindow(segments[0]);
    if (!window) Log::error("win is null");
    // The content, not the first child: in a dimmed dialog that is the mask.
    ui::Widget* current = window ? window->contentPane() : nullptr;
    // Starts at 1 because segment 0 was used up by the window: "MainWindow/CarsPage" looks for
    // "CarsPage" directly in the content. A path of the window's name alone gives the content
    // pane.
    for (std::size_t resolved = 1; current && resolved < segments.size(); ++resolved) {
        const ui::Panel* panel = current->as<ui::Panel>();
        current = panel ? panel->child(segments[resolved]) : nullptr;
        if (!panel) Log::error("1 tempobj is null");
        if (panel && !current) Log::error("2 tempobj is null {} {}", segments[resolved], resolved);
    }
    return current;
}

// Here `path` is relative to the content and leaves out the window's name. A missing window,
// content or widget, or a widget that is no panel, gives null without a log entry.
ui::Controller* UIManager::GetWindowController(std::string_view winName, std::string_view path,
                                               std::string_view ctrName) const {
    const BaseWindow* window = GetWindow(winName);
    ui::Widget* found = window && window->contentPane() ? ui::findByPath(*window->contentPane(), path) : nullptr;
    const ui::Panel* holder = found ? found->as<ui::Panel>() : nullptr;
    return holder ? holder->controller(ctrName) : nullptr;
}

}  // namespace ironlane
