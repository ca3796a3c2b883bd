/*
 * Keeps the text and its style, and shapes them only when a measurement or a draw needs it. A
 * change drops the shaped text; if the label fits its content it also asks for a new arrangement,
 * in which the shaped size becomes the widget's.
 */
#include "platform/ui/label.h"

#include "platform/ui/image_assets.h"
#include "platform/ui/painter.h"
#include "platform/ui/settings.h"
#include "platform/ui/shaped_text.h"

namespace ironlane::ui {

void Label::setText(std::string text) {
    // Cleared even when the text is the same, so that a later change of language doesn't replace
    // it.
    textId = 0;
    if (text == content) return;
    content = std::move(text);
    invalidate();
}

void Label::setTextId(int id) {
    textId = id;
    translate(settings().language);
}

void Label::translate(const std::string& language) {
    if (textId != 0 && settings().lookUpText) content = settings().lookUpText(textId, language);
    invalidate();
}

TextStyle& Label::restyle() {
    // Dropped before the caller writes, so the reference is for immediate use: a change made
    // through it after the next shaping goes unnoticed.
    invalidate();
    return look;
}

bool Label::overflows() {
    settle();
    return !displayedText().empty() && shaped().overflows;
}

bool Label::lacksGlyph() {
    return shaped().lacksGlyph;
}

float Label::fittedSize() {
    settle();
    return shaped().fontSize;
}

void Label::invalidate() {
    shape.reset();
    if (fitsContent()) requestArrange();
}

void Label::onResized() {
    invalidate();
}

void Label::arrange() {
    shape.reset();
    if (fitsContent()) fitTo(shaped().size);
}

const ShapedText& Label::shaped() {
    Vector2 box = size();
    for (int axis : {0, 1}) {
        // On such an axis the box follows from the text, so its present size mustn't limit the
        // shaping.
        if (placing(axis).fitsContent) box[axis] = ShapedText::unlimited;
    }
    if (!shape) shape = ShapedText::of(displayedText(), look, box);
    return *shape;
}

void Label::paint(Painter& painter) {
    if (!shape && displayedText().empty()) return;
    if (!shape) shaped();
    painter.drawText(*shape);
    for (const ShapedText::Picture& picture : shape->pictures) {
        if (const ImageAsset* image = findImage(picture.url)) painter.drawImage(*image, picture.rect);
    }
}

}  // namespace ironlane::ui
