/*
 * Reads the paints written in templates into a pattern and its two finishes. readPaint resolves a
 * value and branches on its form: it picks from a list, hands text to shadedPaint and reads a map
 * through patternedPaint. These helpers lead back to readPaint for parameters, palette entries and
 * the colours of a pattern, so one paint can build on another.
 */
#include "bake/templates/paint.h"

#include <fmt/core.h>

#include "bake/templates/keys.h"

namespace ironlane::bake {
namespace {

Paint plain(Color color) {
    return {.finishes = {Finish{color}, Finish{color}}};
}

// A colour literal wins over a parameter in scope, and a parameter wins over a palette entry of
// the same name.
Paint namedPaint(const Value& place, std::string_view name) {
    if (const auto color = parseColor(name)) return plain(*color);
    Evaluation& evaluation = place.scope().evaluation();
    if (const Value parameter = place.scope().find(name)) return readPaint(parameter);
    const Term* entry = findTerm(evaluation.library.palette, name);
    if (!entry) place.fail(fmt::format("unknown paint \"{}\"", name));
    return readPaint({entry, Scope(evaluation).fresh()});
}

/// "body" or "body * 0.7".
Paint shadedPaint(const Value& value) {
    const std::string text = value.text();
    const std::size_t star = text.find('*');
    // The name ends at the first space or star, so "body * 0.7" and "body*0.7" both give "body".
    Paint paint = namedPaint(value, text.substr(0, std::min(star, text.find(' '))));
    if (star == text.npos) return paint;
    const float brightness = value.withText(text.substr(star + 1)).real();
    for (Finish& finish : paint.finishes) finish.color *= Color(Vector3(brightness), 1);
    return paint;
}

Paint patternedPaint(Keys& keys) {
    using enum Paint::Pattern;
    // The first pattern present wins. A second one stays unasked, and refuseOthers then rejects
    // it.
    for (const auto& [key, pattern] : {std::pair("stripes", Stripes), {"checker", Checker}, {"fade", Fade}}) {
        if (!keys[key]) continue;
        const auto two = keys[key].items(2, 2);
        // Each entry gives only its first finish, even when it is a pattern itself.
        Paint paint{pattern, {readPaint(two[0]).finishes[0], readPaint(two[1]).finishes[0]}};
        paint.along = keys["along"].direction(pattern == Fade ? Axis::up : Axis::right);
        paint.width = keys["width"].real(1);
        if (paint.width < 0.01f) keys["width"].fail("the width is too small");
        return paint;
    }
    return readPaint(keys.at("color"));
}

}  // namespace

Finish blend(const Finish& from, const Finish& to, float factor) {
    return {lerp(from.color, to.color, factor), lerp(from.gloss, to.gloss, factor), lerp(from.glow, to.glow, factor)};
}

Paint readPaint(const Value& written) {
    const Value value = written.resolved();
    if (!value) written.fail("expected a paint (a colour needs quotes)");
    const Nesting nesting(value);
    if (value.isList()) return readPaint(value.pick());
    if (!value.isMap()) return shadedPaint(value);
    Keys keys(value);
    Paint paint = patternedPaint(keys);
    for (Finish& finish : paint.finishes) {
        // Without the key, each finish keeps the value that came with its colour.
        finish.gloss = keys["gloss"].real(finish.gloss);
        finish.glow = keys["glow"].real(finish.glow);
    }
    keys.refuseOthers();
    return paint;
}

}  // namespace ironlane::bake
