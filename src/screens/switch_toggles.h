#pragma once

#include "platform/ui/button.h"

namespace ironlane::SwitchToggles {

void toggleSound();
void toggleMusic();
void toggleVibration();

/// Has each `Toggle` button show its switch, and turn it over when it is tapped.
void bind(ui::Button& sound, ui::Button& music, ui::Button& vibration);

}  // namespace ironlane::SwitchToggles
