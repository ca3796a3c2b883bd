/*
 * Ties three buttons to the sound, music and vibration flags that ResHelper keeps. The flags are
 * the only state: a button's "toggle" controller just mirrors them. Binding shows the present
 * state and installs a tap handler, while show only refreshes the pages.
 */
#include "screens/switch_toggles.h"
#include "framework/lookup.h"

#include "framework/res_helper.h"
#include "platform/ui/controller.h"

namespace ironlane::SwitchToggles {
namespace {

void showOne(ui::Button& button, bool isOn) {
    Lookup::controller(button, "toggle").setPage(isOn ? "on" : "off");
}

void bindOne(ui::Button& button, bool (*isOn)(), void (*toggle)()) {
    button.onClick.set({&button, [&button, isOn, toggle] {
                            toggle();
                            // Reads the flag back after the switch instead of assuming the
                            // opposite page, so the button shows what was really stored.
                            showOne(button, isOn());
                        }});
    showOne(button, isOn());
}

}  // namespace

void toggleSound() {
    ResHelper::setSoundFlag(!ResHelper::SoundFlag());
}

void toggleMusic() {
    ResHelper::setMusicFlag(!ResHelper::MusicFlag());
}

void toggleVibration() {
    ResHelper::setVibrationFlag(!ResHelper::VibrationFlag());
}

// Leaves the tap handlers as they are, so it can be called again whenever a flag has changed
// elsewhere.
void show(ui::Button& sound, ui::Button& music, ui::Button& vibration) {
    showOne(sound, ResHelper::SoundFlag());
    showOne(music, ResHelper::MusicFlag());
    showOne(vibration, ResHelper::VibrationFlag());
}

void bind(ui::Button& sound, ui::Button& music, ui::Button& vibration) {
    bindOne(sound, ResHelper::SoundFlag, toggleSound);
    bindOne(music, ResHelper::MusicFlag, toggleMusic);
    bindOne(vibration, ResHelper::VibrationFlag, toggleVibration);
}

}  // namespace ironlane::SwitchToggles
