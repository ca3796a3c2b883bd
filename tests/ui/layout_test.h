#pragma once

#include "platform/ui/screen.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace ironlane {

/// Bakes a test's own layouts as the package "Test", on a screen of one pixel to a UI unit. The image "pair" is 40 by
/// 20, red on the left and blue on the right.
class LayoutTest : public EngineTest {
protected:
    static constexpr Vector2 screenSize{768, 1400};

    LayoutTest();

    /// What the bake step complains of; empty when it succeeds.
    std::string bake(const std::string& yaml) const;
    /// Bakes, and puts the component "Page" on the screen.
    ui::Panel& show(const std::string& yaml) const;

    // A finger, through the platform's input, in root points. Each takes a frame.
    void press(Vector2 point) const;
    void move(Vector2 point) const;
    void lift() const;
    void tap(Vector2 point) const;
    void tap(const ui::Widget& widget) const { tap(widget.centreInRoot()); }
};

}  // namespace ironlane
