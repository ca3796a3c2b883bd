#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_car_attribute_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// A car's five stats, each as its own value and what its weapons add.
class CarAttributeWindow final
    : public DismissibleWindow<WinResConfig::CarAttributeWindow, MainCarAttributeWindowCollect> {
public:
    static constexpr int showCarMessage = 1;  ///< With a `const CarItem*`.

    void HandleMessage(int msgId, const std::any& para) override;

    /// Two parts that together exceed `max` share the whole bar.
    static void UpdateBar(ui::Panel& bar, float max, float levelValue, float weaponValue);

private:
    void showStats(const CarItem& car);
};

}  // namespace ironlane
