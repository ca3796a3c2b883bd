#pragma once

#include "platform/ui/panel.h"

namespace ironlane::ui {

/// Fills its child "bar", and writes its child "title", by a value between 0 and a maximum.
class ProgressBar final : public Panel {
public:
    enum class Format { Fraction, Percent, Value, None };

    double value() const { return current; }
    /// Ends a running tween.
    void setValue(double value);
    Motion& tweenValue(double value, float seconds);
    double max() const { return maximum; }
    void setMax(double max);
    void setFormat(Format titleFormat);

    void onBuilt() override { show(); }

private:
    void show();

    double current = 0;
    double maximum = 100;
    Format format = Format::Fraction;
    Ref<Motion> tween;
};

}  // namespace ironlane::ui
