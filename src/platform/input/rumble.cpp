/*
 * Plays pulses on the first haptic device if `open` could prepare it, and counts them either way.
 */
#include "platform/input/rumble.h"

#include <memory>

#include <SDL.h>

#include "platform/scene/globals.h"

namespace ironlane::Rumble {
namespace {

struct Motor {
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> device{nullptr, SDL_HapticClose};
    int pulses = 0;
};

}  // namespace

void open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    auto& device = global<Motor>().device;
    device.reset(SDL_HapticOpen(0));
    // A device that can't do simple rumble is closed again, so `pulse` need only test the pointer.
    if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
}

void pulse(float strength, float seconds) {
    auto& motor = global<Motor>();
    ++motor.pulses;
    // SDL takes milliseconds: 0.25 seconds become 250.
    if (motor.device) SDL_HapticRumblePlay(motor.device.get(), strength, static_cast<Uint32>(seconds * 1000));
}

int pulseCount() {
    return global<Motor>().pulses;
}

}  // namespace ironlane::Rumble
