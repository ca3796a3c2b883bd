#pragma once

#include <string_view>

#include "platform/ui/widget.h"

namespace ironlane {
class SceneObject;
}

namespace ironlane::ui {

/// Shows a scene object inside a window, one metre to a UI unit before scaling. The object ends with the loader.
class ModelLoader final : public Widget {
public:
    /// Puts `gobj` at the pivot, destroying the object shown so far. A `scale` of 0 keeps the object's own.
    void SetSceneObject(SceneObject* gobj, float scale, float yRot = 0, std::string_view playAnim = {}, int depth = 0,
                        bool useAutoDepth = false, bool adapterScreen = false, float autoDepthOffset = 0);
    void FreeSceneObject();

private:
    void tearDown() override;
    void paint(Painter& painter) override;
    bool showsSomething() const override { return shown.get() != nullptr; }
    void adopt(SceneObject& object);

    Ref<SceneObject> stage;  ///< Stands for the loader's top left corner, out of every camera's sight.
    Ref<SceneObject> shown;
};

}  // namespace ironlane::ui
