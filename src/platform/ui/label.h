#pragma once

#include "platform/ui/text_style.h"
#include "platform/ui/widget.h"

namespace ironlane::ui {

class ShapedText;

/// Plain or rich text that wraps and shrinks to fit its box. It is shaped only when drawn or measured.
class Label : public Widget {
public:
    std::string text() const override { return content; }
    void setText(std::string text) override;
    void setNumber(long long number) { setText(std::to_string(number)); }
    void setTextId(int id) override;
    void translate(const std::string& language) override;

    const TextStyle& style() const { return look; }
    /// For changing: `label.restyle().color = Colors::red`.
    TextStyle& restyle();

    /// Even at its smallest size the text doesn't fit.
    bool overflows();
    /// No font has one of its characters.
    bool lacksGlyph();
    /// The font size after shrinking.
    float fittedSize();

protected:
    void paint(Painter& painter) override;
    bool showsSomething() const override { return !displayedText().empty(); }
    void onResized() override;
    void arrange() override;
    /// What is drawn.
    virtual std::string displayedText() const { return content; }
    void invalidate();

private:
    const ShapedText& shaped();

    std::string content;
    int textId = 0;  ///< 0 when the text wasn't given by id.
    TextStyle look;
    std::shared_ptr<const ShapedText> shape;  ///< Null until it is needed.
};

}  // namespace ironlane::ui
