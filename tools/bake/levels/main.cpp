/*
 * Bakes the levels: a shadow picture for each theme, and a track and a curve texture for each
 * level. Definitions are gathered from all level files first, so a level can use a theme, kit or
 * pattern from another file. What a level produces is also provided to the catalogue under its
 * path.
 */
#include "bake/levels/picture.h"
#include "bake/levels/shadow_map.h"
#include "bake/levels/track.h"
#include "platform/storage/encoding.h"

namespace ironlane::bake {
namespace {

/// Few rows: the game blends between them, which hides the steps of an 8-bit channel.
constexpr int curveRows = 64;
/// How far the road leans into a bend.
constexpr float rollPerBend = -0.05f;

// The files share one set of names for each key, so a repeat fails even when it is in a different
// file.
Definitions gather(const std::vector<Source>& files, std::string_view key) {
    Definitions definitions;
    for (const Source& file : files) {
        for (const auto& [name, value] : file[key].entries()) {
            if (!definitions.emplace(name, value).second) value.fail("\"" + name + "\" is defined twice");
        }
    }
    return definitions;
}

/// Eases through the bends, -1 (left) to 1 (right), and back to the first so that an endless track repeats smoothly.
std::string curveTexture(const std::vector<double>& bends) {
    return paintPng(1, curveRows, [&](float, float v) {
        // The integer part picks a bend and the fraction blends towards the next, so v has to stay
        // below 1. With bends 0 and 1, a v of 0.25 gives place 0.5, blend 0.5 and bend 0.5.
        const float place = v * static_cast<float>(bends.size());
        const auto index = static_cast<std::size_t>(place);
        // The cosine flattens the blend at both ends, so the curve passes through each bend
        // without a kink.
        const float blend = (1 - std::cos((place - static_cast<float>(index)) * pi)) / 2;
        const float bend =
            lerp(static_cast<float>(bends[index]), static_cast<float>(bends[(index + 1) % bends.size()]), blend);
        // Moves the range -1 to 1 into 0 to 1, with 0.5 for straight. A bend of 0.5 is stored as
        // 0.75, and its roll as 0.475.
        return Vector3(0.5f + bend / 2, 0.5f + bend * rollPerBend, 0);
    });
}

void bakeLevels(Step& step) {
    const auto files = step.sources("levels");
    for (const Source& file : files) file.allowKeys({"kit", "themes", "patterns", "levels"});
    const Definitions kit = gather(files, "kit"), themes = gather(files, "themes"),
                      patterns = gather(files, "patterns");
    for (const auto& [name, theme] : themes) {
        theme.allowKeys({"blocks", "blockLength", "kit"});
        step.write("Shadows/" + name + ".png", castShadows(theme, step));
    }

    for (const auto& [id, level] : gather(files, "levels")) {
        level.allowKeys({"theme", "bends", "track"});
        const auto config = TrackBuilder(lookUp(themes, level.at("theme")), kit, patterns, step.catalogue).build(level);
        step.write("Levels/" + id + ".txt", encodeBase64(config.ToJson()));
        step.catalogue.provide("level", "Levels/" + id);

        // Has to come before curveTexture(), which indexes the bends and takes a remainder by
        // their count.
        if (level.at("bends").items().empty()) level.fail("needs at least one bend");
        step.write("Curves/" + id + ".png", curveTexture(level["bends"].numbers()));
        step.catalogue.provide("texture", "Curves/" + id);
    }
}

}  // namespace
}  // namespace ironlane::bake

int main(int argc, char** argv) {
    return ironlane::bake::runStep(argc, argv, ironlane::bake::bakeLevels);
}
