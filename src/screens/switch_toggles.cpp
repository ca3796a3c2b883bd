#include "screens/switch_toggles.h"

#include "framework/res_helper.h"
#include "platform/ui/controller.h"

namespace ironlane::SwitchToggles {
namespace {

void bindOne(ui::Button& button, bool (*isOn)(), void (*toggle)()) {
    const auto refresh = [&button, isOn] { button.controller("toggle")->setPage(isOn() ? "on" : "off"); };
    button.onClick.set({&button, [=] {
                            toggle();
                            refresh();
                        }});
    refresh();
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

void bind(ui::Button& sound, ui::Button& music, ui::Button& vibration) {
    bindOne(sound, ResHelper::SoundFlag, toggleSound);
    bindOne(music, ResHelper::MusicFlag, toggleMusic);
    bindOne(vibration, ResHelper::VibrationFlag, toggleVibration);
}

}  // namespace ironlane::SwitchToggles
