/*
 * Walks the nested patterns of a track to place props along z, then lays the theme's blocks from
 * behind the start to past the end. `length` is the cursor that the methods share: addTrack moves
 * it forward, addProps measures from it, and addBlocks needs its final value, so the track comes
 * first. Config and cursor are not reset, so a builder serves one level.
 */
#include "bake/levels/track.h"

#include <fmt/core.h>

#include "bake/levels/shadow_map.h"
#include "battle/level/road.h"

namespace ironlane::bake {
namespace {

constexpr float roadBehindStart = 100;  ///< Metres, for the home view.
constexpr float roadPastEnd = 150;      ///< Metres, for the cars to roll out and the finish view.
constexpr int deepestNesting = 8;

Vector3 vectorOf(const Source& source) {
    // An absent value counts as zero, which makes `at` and `step` optional in a row of props.
    if (!source) return {};
    const auto axes = source.numbers();
    if (axes.size() != 3) source.fail("expected [x, y, z]");
    return {axes[0], axes[1], axes[2]};
}

}  // namespace

const Source& lookUp(const Definitions& definitions, const Source& name) {
    const auto found = definitions.find(name.text());
    if (found == definitions.end()) name.fail(fmt::format("\"{}\" is not defined", name.text()));
    return found->second;
}

LevelSceneConfig TrackBuilder::build(const Source& level) {
    addTrack(level.at("track"), {}, 0);
    // A stable sort keeps props at the same z in the order in which the track gave them.
    std::ranges::stable_sort(config.mapProps, {}, [](const auto& prop) { return prop.pos.z; });
    addBlocks();
    config.haveShadowMap = true;
    config.shadowMapPath = "Shadows/" + level["theme"].text();
    config.shadowMapWidth = shadowMapWidth;
    // The map covers one round of blocks, starting at the first: 4 blocks of 25 metres give 100.
    // This reads mapBlocks[0], so addBlocks must have run.
    config.shadowMapHeight = config.mapBlocks[0].len * static_cast<float>(theme["blocks"].items().size());
    config.shadowMapOffset = config.mapBlocks[0].z;
    return config;
}

void TrackBuilder::addTrack(const Source& track, Placing placing, int depth) {
    // Depth stands in for a search for cycles: build starts at 0, and a ninth level of nesting
    // counts as endless.
    if (depth > deepestNesting) track.fail("a pattern contains itself");
    for (const Source& section : track.items()) {
        // A plain number is a gap in metres, so a pattern named without a placing cannot start
        // with a digit.
        if (section.isScalar() && std::isdigit(section.text()[0])) {
            length += static_cast<float>(section.number());
            continue;
        }
        const bool placed = section.isMap();
        if (placed && section.entries().size() != 1) section.fail("expected one pattern and where it goes");
        // A copy, so that a shift or flip holds for this section and what it contains, but not for
        // the sections after it.
        Placing inner = placing;
        if (placed) {
            const Source where = section.entries()[0].second;
            if (where.text() == "flipped") {
                inner.side = -inner.side;
            } else {
                // Shifts are mirrored too: inside a flipped pattern, 3 means 3 metres to the left.
                inner.x += placing.side * static_cast<float>(where.number());
            }
        }
        const std::string name = placed ? section.entries()[0].first : section.text();
        if (!patterns.contains(name)) section.fail(fmt::format("no pattern \"{}\"", name));
        const Source& pattern = patterns.at(name);
        pattern.allowKeys({"length", "props", "track"});
        // Props are measured from the start of the pattern, so they must be placed before the
        // nested track and the pattern's own length move the cursor.
        for (const Source& row : pattern["props"].items()) addProps(row, inner);
        addTrack(pattern["track"], inner, depth + 1);
        length += static_cast<float>(pattern["length"].number(0));
    }
}

void TrackBuilder::addProps(const Source& row, Placing placing) {
    row.allowKeys({"prop", "at", "count", "step", "turn"});
    // The theme's own kit goes before the shared one, so a theme can replace a prop by name.
    const Source themed = theme["kit"][row.at("prop").text()];
    const Source path = themed ? themed : lookUp(kit, row["prop"]);
    catalogue.require("template", path.text(), path.where());
    for (int index = 0; index < row["count"].integer(1); ++index) {
        const Vector3 offset = vectorOf(row["at"]) + vectorOf(row["step"]) * static_cast<float>(index);
        // With length 100, an `at` of [2, 0, 5] and a `step` of [0, 0, 4], three props stand at z
        // = 105, 109 and 113; a mirrored placing puts them at -2 instead of 2 from its x.
        const Vector3 position{placing.x + placing.side * offset.x, offset.y, length + offset.z};
        if (std::abs(position.x) > Road::propReach) row.fail(fmt::format("lands off the road, at x = {}", position.x));
        config.mapProps.push_back({path.text(), position, Vector3(1), {0, placing.side * row["turn"].number(0), 0}});
    }
}

void TrackBuilder::addBlocks() {
    const std::vector<Source> blocks = theme.at("blocks").items();
    const auto blockLength = static_cast<float>(theme.at("blockLength").number());
    if (blocks.empty() || blockLength <= 0) theme.fail("needs blocks with a length");
    // The end is tested between rounds only, so the last round is always complete. With 4 blocks
    // of 30 metres and a length of 200, the blocks run from -100 past 350 to 380.
    for (float z = -roadBehindStart; z < length + roadPastEnd;) {
        for (const Source& block : blocks) {
            catalogue.require("template", block.text(), block.where());
            config.mapBlocks.push_back({block.text(), z, blockLength});
            z += blockLength;
        }
    }
}

}  // namespace ironlane::bake
