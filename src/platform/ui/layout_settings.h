#pragma once

#include "platform/ui/layout.h"

namespace ironlane::ui {

class Widget;

/// The bake step has checked that the setting suits the widget's kind.
void applySetting(Widget& widget, const Setting& setting);
/// For the properties that are a single number, which are those that a transition can drive.
void applyNumber(Widget& widget, Property property, float value);

}  // namespace ironlane::ui
