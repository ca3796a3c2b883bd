/*
 * Turns a widget into the point that flying items start from; one that isn't a button keeps the
 * default spread.
 */
#include "screens/item_flight.h"

#include "platform/ui/button.h"

namespace ironlane {

FlightOrigin FlightOrigin::at(const ui::Widget* widget) {
    constexpr Vector2 designCentre{384, 831.5f};
    constexpr float buttonSpread = 0.6f;  // Share of the button's size.
    if (!widget) return {designCentre};
    if (!dynamic_cast<const ui::Button*>(widget)) return {widget->centreInRoot()};
    // A button of 200 by 100 scatters pieces up to 120 across and 60 down.
    return {widget->centreInRoot(), widget->size() * buttonSpread};
}

}  // namespace ironlane
