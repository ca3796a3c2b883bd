/*
 * Works out how many copies of a part there are, and the frame, signs and names of each. It starts
 * from a single copy and sends the list through mirroring, flipping, "each", "repeat", "radial"
 * and "scatter" in turn. Each pass multiplies its placement onto the right of the frame, so later
 * passes lay things out within the earlier ones, and counts multiply.
 */
#include "bake/templates/copies.h"

namespace ironlane::bake {
namespace {

using Copies = std::vector<Copy>;

Matrix4 shift(Vector3 offset) {
    return composeMatrix(offset, {}, Vector3(1));
}

Copy sided(Copy copy, int axis, bool reflected) {
    Vector3 signs(1);
    signs[axis] = reflected ? -1 : 1;
    // Frame and signs change together, as the assembler takes the reflection out of the frame by
    // its signs.
    copy.frame *= composeMatrix({}, {}, signs);
    copy.signs *= signs;
    copy.scope = copy.scope.with("side", reflected ? "left" : "right")
                     .with("s", reflected ? "l" : "r")
                     .with("sign", reflected ? -1 : 1);
    return copy;
}

Copies reflect(Copies copies, const Value& axes, bool keepsOriginal) {
    if (!axes) return copies;
    const std::string letters = axes.text();
    if (letters.find_first_not_of("xyz") != letters.npos) axes.fail("expected x, y or z, or several of them");
    // The first letter comes last, so that it is the one that names the side.
    for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) {
        Copies next;
        for (const Copy& copy : copies) {
            // Mirroring doubles the list for each letter, so "xz" makes four copies; flipping
            // keeps the count.
            if (keepsOriginal) next.push_back(sided(copy, *letter - 'x', false));
            next.push_back(sided(copy, *letter - 'x', true));
        }
        copies = std::move(next);
    }
    return copies;
}

void placeInRow(Keys& part, Copy& copy, float index, float count) {
    // `step` is the gap between neighbours, while `span` is the whole width, centred: five copies
    // sit at -0.5, -0.25, 0, 0.25 and 0.5 of it. A single copy stays in the middle.
    copy.frame *=
        shift(part["step"].vector({}) * index + part["span"].vector({}) * (count > 1 ? index / (count - 1) - 0.5f : 0));
}

void placeInCircle(Keys& part, Copy& copy, float index, float count) {
    const float arc = part["arc"].real(360);
    // In a full circle the last copy must not land on the first: four stand at 0, 90, 180 and 270
    // degrees. An arc of 90 puts them at 0, 30, 60 and 90.
    const float gaps = std::abs(arc) >= 360 ? count : std::max(count - 1, 1.0f);
    copy.frame *= composeMatrix({}, aroundAxis(arc * index / gaps, part["around"].direction(Axis::up)), Vector3(1));
}

void placeByChance(Keys& part, Copy& copy, float, float) {
    Vector3 offset = part.at("area").vector();
    // Three numbers are drawn for each copy even where the area is flat, so an added copy moves
    // everything drawn later.
    for (int axis = 0; axis < 3; ++axis) offset[axis] *= copy.scope.evaluation().chance.range(-0.5f, 0.5f);
    copy.frame *= shift(offset);
}

void nameItem(Keys& part, Copy& copy, float index, float count) {
    const Value item = part["each"].items()[toInt(index)];
    copy.scope = copy.scope.with("it", item);
    if (item.resolved().isMap()) {
        for (const auto& [name, value] : item.entries()) copy.scope = copy.scope.with(name, value);
    }
    // With "repeat" present, the step and span belong to that pass and would otherwise count
    // twice.
    if (!part["repeat"]) placeInRow(part, copy, index, count);
}

Copies repeat(const Copies& copies, Keys& part, std::string_view key, void (*place)(Keys&, Copy&, float, float)) {
    if (!part[key]) return copies;
    Copies next;
    for (const Copy& original : copies) {
        // Lets the count and spacing depend on names from earlier passes, such as `it`.
        part.enter(original.scope);
        const int count = key == "each" ? static_cast<int>(part[key].items().size()) : part[key].count(0);
        const std::string indexName = part["index"] ? part["index"].text() : "i";
        for (int index = 0; index < count; ++index) {
            Copy& copy = next.emplace_back(original);
            place(part, copy, static_cast<float>(index), static_cast<float>(count));
            // Set after placing. A later pass sets `n` anew and hides the earlier one.
            copy.scope = copy.scope.with(indexName, index).with("n", count);
        }
    }
    return next;
}

}  // namespace

std::vector<Copy> readCopies(Keys& part, Scope scope) {
    part.enter(scope);
    // Mirroring is outermost, so a whole row is reflected: three copies with a step of 1 in x,
    // mirrored in x, stand at 0, 1, 2 and at 0, -1, -2.
    Copies copies = reflect(reflect({{scope}}, part["mirror"], true), part["flip"], false);
    copies = repeat(copies, part, "each", nameItem);
    copies = repeat(copies, part, "repeat", placeInRow);
    copies = repeat(copies, part, "radial", placeInCircle);
    return repeat(copies, part, "scatter", placeByChance);
}

}  // namespace ironlane::bake
