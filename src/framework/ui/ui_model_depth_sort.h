#pragma once

#include "platform/scene/component.h"
#include "platform/ui/model_loader.h"

namespace ironlane {

/// Keeps a model that a window shows at a depth that follows the window's place among the others.
class UIModelDepthSort final : public Component {
public:
    static constexpr float defaultOffset = 900;  ///< Depth of one step.

    /// Gives the model this component, unless it has one, and sets it up for that loader.
    static void attach(ui::ModelLoader& loader, SceneObject& model, float offset);

    float offset = 0;  ///< Extra steps.

    ui::Widget* parentUIObj() const { return _parentUIObj; }
    void setParentUIObj(ui::Widget* loader);
    void MarkSortOrdeChange(int eid, const std::any& para);

    void loadFields(const Fields& fields) override;
    void onCreate() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    Ref<ui::Widget> _parentUIObj;
    float baseOrder = 0;          ///< Steps from the front.
    bool baseOrderChange = true;  ///< The depth is out of date.
};

}  // namespace ironlane
