/*
 * Turns the touches of each frame into gesture reports. In the Gestures stage a live recogniser
 * runs `watch`, which folds finger 0 into one `Stroke` and hands it to the subclass's `follow`;
 * that decides when to call `onGesture`. Pinching replaces `watch` itself, since it needs two
 * fingers and no stroke.
 */
#include "platform/input/gestures.h"

#include <utility>

#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

float shareOfWidth(float pixels) {
    return pixels / static_cast<float>(device().screenWidth);
}

}  // namespace

void GestureRecognizer::loadFields(const Fields& fields) {
    fields.read("slack", slack);
    fields.read("duration", duration);
}

void GestureRecognizer::onCreate() {
    Engine::addToStage(Stage::Gestures, {this, [this] {
                                             if (isLive()) watch();
                                         }});
}

void GestureRecognizer::watch() {
    for (const Touch& touch : std::vector(Input::touches())) {
        if (touch.finger != 0) continue;
        // Resets the time and both flags along with the start, so nothing carries over from the
        // last stroke.
        if (touch.phase == Touch::Phase::Began) stroke = {.start = touch.position};
        stroke.touch = touch;
        stroke.seconds += Time::unscaledDelta();
        // Sticks once set, even if the finger returns. With a slack of 0.02 and a screen 1000
        // pixels wide, 21 pixels are enough.
        stroke.strayed |= shareOfWidth(distance(touch.position, stroke.start)) > slack;
        follow(stroke);
    }
}

void DragRecognizer::follow(Stroke& stroke) {
    const Touch::Phase phase = stroke.touch.phase;
    // Only a drag that has been reported as started gets an end. This stands first because the
    // next line returns for anything but a move.
    if (phase == Touch::Phase::Ended && stroke.recognised) onGesture({Gesture::Phase::Ended, stroke.touch.position});
    if (phase != Touch::Phase::Moved || !stroke.strayed) return;
    onGesture({std::exchange(stroke.recognised, true) ? Gesture::Phase::Updated : Gesture::Phase::Started,
               stroke.touch.position});
}

void TapRecognizer::follow(Stroke& stroke) {
    if (stroke.touch.phase != Touch::Phase::Ended || stroke.strayed || stroke.seconds > duration) return;
    onGesture({.position = stroke.touch.position});
}

void LongPressRecognizer::follow(Stroke& stroke) {
    // The exchange comes last, so the flag is set only when the time is reached, and then blocks a
    // second report for the same touch.
    if (stroke.strayed || stroke.seconds < duration || std::exchange(stroke.recognised, true)) return;
    onGesture({.position = stroke.touch.position});
}

void SwipeRecognizer::follow(Stroke& stroke) {
    if (stroke.touch.phase == Touch::Phase::Ended && stroke.strayed && stroke.seconds <= duration)
        onGesture({.position = stroke.touch.position});
}

void PinchRecognizer::watch() {
    const std::vector<Touch> touches = Input::touches();
    if (touches.size() != 2) {
        // The next pair of fingers measures from its own gap. The end is reported at the last
        // centre, as no pair is left to compute one from.
        startGap.reset();
        if (std::exchange(pinching, false)) onGesture({Gesture::Phase::Ended, centre});
        return;
    }
    const float gap = distance(touches[0].position, touches[1].position);
    centre = (touches[0].position + touches[1].position) / 2.0f;
    if (!startGap) startGap = gap;
    // Slack only delays the start: once pinching, each frame with two fingers reports, even back
    // at the first gap.
    if (!pinching && shareOfWidth(std::abs(gap - *startGap)) <= slack) return;
    onGesture({std::exchange(pinching, true) ? Gesture::Phase::Updated : Gesture::Phase::Started, centre});
}

}  // namespace ironlane
