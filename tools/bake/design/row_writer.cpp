#include "bake/design/row_writer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <fmt/format.h>

namespace ironlane::bake {
namespace {

/// What kind of asset a text column names; empty for none.
std::string_view assetKind(std::string_view column) {
    if (column == "clipPath") return "sound";
    if (column == "configPath") return "level";
    if (column == "curveMapPath") return "texture";
    if (column == "skybox") return "material";
    if (column.ends_with("emplatePath") || column.ends_with("ccelerateEffect") || column == "tireTrace" ||
        column == "deadEft")
        return "template";
    if (column == "icon" || column.ends_with("Icon") || column == "quality" || column == "bgName") return "image";
    return {};
}

}  // namespace

void appendNumber(std::string& bytes, std::uint32_t value, int size) {
    while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
}

void RowWriter::writeLength(std::size_t length, const Source& value) {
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
    bytes += value && (value.text().starts_with('=') ? row.number(value) != 0 : value.flag());
}

void RowWriter::write(const std::string&, const Source& value) {
    const std::string text = value ? row.text(value) : "";
    if (!text.empty() && !assetKind(column).empty()) catalogue.require(assetKind(column), text, value.where());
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
                RowSource inner = row;
                for (const auto& [name, variable] : entry.entries()) inner.variables[name] = variable;
                list.push_back(static_cast<int>(std::lround(inner.number(item.at("value")))));
            }
            continue;
        }
        if (item.isMap()) item.allowKeys({"from", "count"});
        const auto first = static_cast<int>(std::lround(row.number(item.isMap() ? item.at("from") : item)));
        const double count = item.isMap() ? row.number(item.at("count")) : 1;
        for (int step = 0; step < count; ++step) list.push_back(first + step);
    }
    writeLength(list.size(), value);
    for (const int number : list) appendNumber(bytes, number);
}

void RowWriter::writeMember(const Source& value, std::initializer_list<std::string_view> members) {
    const auto found = value ? std::ranges::find(members, value.text()) : members.begin();
    if (found == members.end()) value.fail(fmt::format("expected one of {}", fmt::join(members, ", ")));
    appendNumber(bytes, found - members.begin());
}

void RowWriter::write(VehicleType, const Source& value) {
    writeMember(value, {"Car"});
}

void RowWriter::write(WeaponType, const Source& value) {
    writeMember(value, {"Defense", "LongRange", "Melee", "SpeedUp", "PowerUp"});
}

void RowWriter::write(BulletType, const Source& value) {
    writeMember(value, {"Straight", "Tracking", "Grenade", "Line", "OneTrigger", "Sweep"});
}

void RowWriter::write(CarUnlockWay, const Source& value) {
    writeMember(value, {"None", "AD", "OpenBox", "Diamond", "OneLifePass", "DaFuWeng"});
}

void RowWriter::write(LevelType, const Source& value) {
    writeMember(value, {"Normal", "DiamondReward", "BOSS"});
}

void RowWriter::write(DaFuWengGridType, const Source& value) {
    writeMember(value, {"Empty", "CoinReward", "DiamondReward", "RandomEvent", "Start", "TreasureBox", "Enemy",
                        "Teleport", "Candy"});
}

void RowWriter::write(TaskType, const Source& value) {
    writeMember(value, {"PassedLevels", "CoinPurchase", "DiamondPurchase", "AdCount", "DailyLogin"});
}

}  // namespace ironlane::bake
