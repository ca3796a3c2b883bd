#pragma once

#include "platform/ui/button.h"

namespace ironlane::SwitchToggles {

void toggleSound();
void toggleMusic();
void toggleVibration();

/// Has each `Toggle` button show whether its switch is on.
void show(ui::Button& sound, ui::Button& music, ui::Button& vibration);
/// The same, and has each turn its switch over when it is tapped.
void bind(ui::Button& sound, ui::Button& music, ui::Button& vibration);

}  // namespace ironlane::SwitchToggles
