#pragma once

namespace ironlane::Rumble {

/// Looks for a device that can shake. Without one, pulses are only counted.
void open();
/// `strength` runs from 0 to 1.
void pulse(float strength, float seconds);
int pulseCount();

}  // namespace ironlane::Rumble
