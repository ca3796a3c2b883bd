#include "platform/ui/scroller.h"

#include <utility>

#include "platform/scene/game_time.h"
#include "platform/ui/panel.h"

namespace ironlane::ui {
namespace {

constexpr float scrollTime = 0.35f;     ///< Seconds of an animated scroll and of the spring back.
constexpr float coastTime = 1;          ///< Seconds that a flick carries on.
constexpr float restTime = 0.1f;        ///< A finger that lay still this long doesn't flick.
constexpr float overscrollGrip = 0.4f;  ///< How much of the finger's way the content follows beyond its ends.
constexpr float settledShare = 0.9f;    ///< Of its way, after which a flick looks over.
constexpr float topSpeed = 6000;        ///< Units a second.

}  // namespace

float Scroller::contentLength() const {
    return panel.contentSize()[direction];
}

float Scroller::range() const {
    return std::max(0.0f, contentLength() - panel.size()[direction]);
}

void Scroller::scrollTo(float offset, bool animate) {
    halt();
    const float target = clamp(offset, 0, range());
    if (!animate) return setOffset(target);
    glide = Motion::start(*this, scrollTime, [this, target, from = travelled](float progress) {
        setOffset(lerp(from, std::min(target, range()), progress));
    });
}

void Scroller::reveal(const Widget& widget) {
    const float start = widget.positionIn(panel)[direction];
    const float overhang = start + widget.actualSize()[direction] - panel.size()[direction];
    scrollTo(travelled + std::min(start, std::max(overhang, 0.0f)));
}

void Scroller::grab() {
    halt();
    held = true;
    speed = 0;
    lastDrag = Time::unscaledNow();
}

void Scroller::drag(float distance) {
    const float seconds = std::max(static_cast<float>(Time::unscaledNow() - lastDrag), Time::unscaledDelta());
    if (seconds > 0) speed = clamp(lerp(speed, distance / seconds, 0.6f), -topSpeed, topSpeed);
    lastDrag = Time::unscaledNow();
    const bool beyond = travelled < 0 || travelled > range();
    setOffset(travelled - distance * (beyond ? overscrollGrip : 1));
}

void Scroller::release() {
    held = false;
    if (travelled < 0 || travelled > range()) return scrollTo(travelled, true);
    if (speed == 0 || Time::unscaledNow() - lastDrag > restTime) return;
    // A cubic ease starts at three times its mean speed, so it takes over from the finger without a jerk.
    const float target = clamp(travelled - speed * coastTime / 3, 0, range());
    const auto coast = [this, target, from = travelled](float progress) {
        coasting = progress < settledShare;
        setOffset(lerp(from, std::min(target, range()), progress));
    };
    glide = Motion::start(*this, 3 * (travelled - target) / speed, coast).setEase(Ease::OutCubic);
}

void Scroller::keepInRange() {
    if (!held && !glide) setOffset(clamp(travelled, 0, range()));
}

void Scroller::setOffset(float offset) {
    if (std::exchange(travelled, offset) != offset) onScroll();
}

void Scroller::halt() {
    coasting = false;
    if (glide) glide->cancel();
}

}  // namespace ironlane::ui
