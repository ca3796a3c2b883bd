/*
 * Keeps a value and a maximum, and shows them again after each change, whether the value is set at
 * once or stepped by a tween. A new value or tween first cancels the running one, so two never
 * write the value in turns.
 */
#include "platform/ui/progress_bar.h"

#include <fmt/core.h>

namespace ironlane::ui {

void ProgressBar::setValue(double value) {
    if (tween) tween->cancel();
    current = value;
    show();
}

Motion& ProgressBar::tweenValue(double value, float seconds) {
    if (tween) tween->cancel();
    tween = Motion::start(*this, seconds, [this, value, from = current](float progress) {
        current = std::lerp(from, value, progress);
        show();
    });
    return tween->setEase(Ease::Linear);
}

void ProgressBar::setMax(double max) {
    maximum = max;
    show();
}

void ProgressBar::setFormat(Format titleFormat) {
    format = titleFormat;
    show();
}

void ProgressBar::show() {
    // A maximum of 0 gives an empty bar instead of a division by zero. 150 of 100 fills the bar
    // just once, though the fraction still reads 150/100.
    const double share = maximum > 0 ? clamp(current / maximum, 0, 1) : 0;
    if (Widget* bar = child("bar")) bar->setFillAmount(static_cast<float>(share));
    switch (format) {
    case Format::Fraction: return setText(fmt::format("{:.0f}/{:.0f}", current, maximum));
    case Format::Percent: return setText(fmt::format("{:.0f}%", share * 100));
    case Format::Value: return setText(fmt::format("{:.0f}", current));
    case Format::None: return;
    }
}

}  // namespace ironlane::ui
