/*
 * Turns a window's rank among the open windows into the local z of a model shown in it. Window
 * events and a new loader only mark the depth as out of date; the next `onLateUpdate` works it out
 * once, however many marks came in.
 */
#include "framework/ui/ui_model_depth_sort.h"

#include <utility>

#include "framework/event_dispatcher.h"
#include "framework/scene_object_extension.h"
#include "framework/ui/ui_manager.h"
#include "platform/scene/fields.h"

namespace ironlane {
namespace {

constexpr int mostAncestors = 10;
constexpr int windowEvents[] = {EventID::WindowOpen, EventID::WindowClose};

}  // namespace

void UIModelDepthSort::attach(ui::ModelLoader& loader, SceneObject& model, float offset) {
    auto& sort = SceneObjectExtension::GetOrAddComponent<UIModelDepthSort>(model);
    sort.setParentUIObj(&loader);
    // Writing `offset` alone marks nothing; here the call above has already done it.
    sort.offset = offset;
}

void UIModelDepthSort::setParentUIObj(ui::Widget* loader) {
    _parentUIObj = loader;
    baseOrderChange = true;
}

void UIModelDepthSort::MarkSortOrdeChange(int /*eid*/, const std::any& /*para*/) {
    baseOrderChange = true;
}

void UIModelDepthSort::loadFields(const Fields& fields) {
    fields.read("offset", offset);
}

void UIModelDepthSort::onCreate() {
    for (const int event : windowEvents)
        EventDispatcher::Singleton().AddListener(event, EventAction{this, &UIModelDepthSort::MarkSortOrdeChange});
}

void UIModelDepthSort::onDestroy() {
    for (const int event : windowEvents)
        EventDispatcher::Singleton().RemoveListener(event, EventAction{this, &UIModelDepthSort::MarkSortOrdeChange});
}

void UIModelDepthSort::onLateUpdate() {
    if (!std::exchange(baseOrderChange, false)) return;
    ui::Widget* level = _parentUIObj;
    // Climbs from the loader to the window around it, at most `mostAncestors` parents up.
    for (int step = 0; level && step < mostAncestors && !level->as<BaseWindow>(); ++step) level = level->parent();
    if (!level || !level->as<BaseWindow>()) return;

    const UIManager& manager = UIManager::Singleton();
    const int windowsInFront = manager.GetOpenWindowCount() - manager.GetOpenWindowIndexInAllLayer(level->name());
    // With five windows open and this one ranked third, two are in front: an `offset` of 0 gives
    // 2.5 steps and a z of 2250.
    baseOrder = offset + static_cast<float>(windowsInFront) + 0.5f;
    object().setLocalPosition({Vector2(object().localPosition()), defaultOffset * baseOrder});
}

}  // namespace ironlane
