/*
 * Turns the columns of a row into bytes, with an overload for each type of field; the first
 * argument only picks the overload. Numbers go out high byte first, texts and lists follow a
 * length of two bytes, and an absent column becomes zero, false or empty. Names of assets are
 * passed to the catalogue on the way.
 */
#include "bake/design/row_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <fmt/format.h>

#include "bake/common/expression.h"

namespace ironlane::bake {
namespace {

/// The catalogue's name for an asset kind.
std::string_view kindName(AssetKind kind) {
    // With no default, a compiler can warn about a kind that is left out.
    switch (kind) {
    case AssetKind::None: break;
    case AssetKind::Template: return "template";
    case AssetKind::Picture: return "image";
    case AssetKind::Sound: return "sound";
    case AssetKind::Level: return "level";
    case AssetKind::Texture: return "texture";
    case AssetKind::Material: return "material";
    }
    return {};
}

}  // namespace

// 0x0102 with a size of 2 gives the bytes 01 and 02. A negative int arrives as its two's
// complement, so -1 has all bits set.
void appendNumber(std::string& bytes, std::uint32_t value, int size) {
    while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
}

void RowWriter::writeLength(std::size_t length, const Source& value) {
    // Two bytes hold at most 65535; 65536 would be written as 0.
    if (length > 0xffff) value.fail("too long");
    appendNumber(bytes, length, 2);
}

void RowWriter::write(int, const Source& value) {
    appendNumber(bytes, value ? std::lround(row.number(value)) : 0);
}

void RowWriter::write(float, const Source& value) {
    appendNumber(bytes, std::bit_cast<std::uint32_t>(static_cast<float>(value ? row.number(value) : 0)));
}

void RowWriter::write(bool, const Source& value) {
    // A formula is true when it is not 0; anything else has to read "true" or "false".
    bytes += value && (isFormula(value.text()) ? row.number(value) != 0 : value.flag());
}

void RowWriter::write(const std::string&, const Source& value) {
    const std::string text = value ? row.text(value) : "";
    // Records the finished name, with its variables filled in. An empty text asks for no asset.
    if (!text.empty() && asset != AssetKind::None) catalogue.require(kindName(asset), text, value.where());
    // Counts bytes, not characters.
    writeLength(text.size(), value);
    bytes += text;
}

void RowWriter::write(const Vec3&, const Source& value) {
    const auto axes = value ? value.items() : std::vector<Source>(3);
    if (axes.size() != 3) value.fail("expected [x, y, z]");
    for (const Source& axis : axes) write(0.0f, axis);
}

void RowWriter::write(const IntList&, const Source& value) {
    IntList list;
    for (const Source& item : value.items()) {
        if (item.isMap() && item["each"]) {
            // One number for each entry of another list, from a formula over that entry's values.
            item.allowKeys({"each", "value"});
            for (const Source& entry : item.at("each").items()) {
                // A copy for each entry, so that its names hide the row's for this one number: {a:
                // 2} and {a: 5} with $(a * 10) give 20 and 50.
                RowSource inner = row;
                for (const auto& [name, variable] : entry.entries()) inner.variables[name] = variable;
                list.push_back(static_cast<int>(std::lround(inner.number(item.at("value")))));
            }
            continue;
        }
        if (item.isMap()) item.allowKeys({"from", "count"});
        const auto first = static_cast<int>(std::lround(row.number(item.isMap() ? item.at("from") : item)));
        const double count = item.isMap() ? row.number(item.at("count")) : 1;
        // {from: 10, count: 3} gives 10, 11 and 12, and a count of 0 gives nothing.
        for (int step = 0; step < count; ++step) list.push_back(first + step);
    }
    // Counts numbers, not bytes, and is known only once the ranges are expanded.
    writeLength(list.size(), value);
    for (const int number : list) appendNumber(bytes, number);
}

}  // namespace ironlane::bake
