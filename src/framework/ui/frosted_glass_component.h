#pragma once

#include "platform/ui/graph.h"
#include "platform/ui/panel.h"

namespace ironlane {

/// A component whose graph "mask" blurs what is behind it. Name it with `ui::Packages::setCreator`.
class FrostedGlassComponent final : public ui::Panel {
public:
    Ref<ui::Graph> maskObj;

    void onBuilt() override {
        maskObj = child<ui::Graph>("mask");
        if (maskObj) maskObj->setEffect(ui::Effect::Glass);
    }
};

}  // namespace ironlane
