#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/handler.h"

namespace ironlane {

struct Gesture {
    /// A tap, long press or swipe reports once, as `Ended`.
    enum class Phase { Started, Updated, Ended };

    Phase phase = Phase::Ended;
    Vector2 position;  ///< Pixels from the bottom left.
};

/// Watches the fingers for one kind of gesture.
class GestureRecognizer : public Component {
public:
    HandlerList<const Gesture&> onGesture;

protected:
    /// What finger 0 has done since it came down.
    struct Stroke {
        Touch touch;
        Vector2 start;
        float seconds = 0;
        bool strayed = false;     ///< It has been further than `slack` from its start.
        bool recognised = false;  ///< For the recogniser to note that it has reported.
    };

    virtual void follow(Stroke&) {}
    virtual void watch();

    float slack = 0.02f;    ///< Share of the screen's width that a finger may wander and still count as resting.
    float duration = 0.5f;  ///< Seconds: the most for a tap or swipe, the least for a long press.

private:
    void loadFields(const Fields& fields) override;
    void onCreate() override;

    Stroke stroke;
};

class DragRecognizer final : public GestureRecognizer {
    void follow(Stroke& stroke) override;
};

class TapRecognizer final : public GestureRecognizer {
    void follow(Stroke& stroke) override;
};

class LongPressRecognizer final : public GestureRecognizer {
    void follow(Stroke& stroke) override;
};

class SwipeRecognizer final : public GestureRecognizer {
    void follow(Stroke& stroke) override;
};

/// Two fingers whose distance changes. Reports the point between them.
class PinchRecognizer final : public GestureRecognizer {
    void watch() override;

    std::optional<float> startGap;  ///< Pixels between the fingers when the second came down.
    bool pinching = false;
    Vector2 centre;
};

}  // namespace ironlane
