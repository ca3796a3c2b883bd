#pragma once

#include <map>

#include "bake/common/step.h"
#include "battle/level/level_scene_config.h"

namespace ironlane::bake {

/// The entries of one top-level key, gathered from all level sources.
using Definitions = std::map<std::string, Source>;

/// Lays out a level from its theme and the patterns that its track names.
class TrackBuilder {
public:
    TrackBuilder(const Source& theme, const Definitions& kit, const Definitions& patterns, Catalogue& catalogue)
        : theme(theme), kit(kit), patterns(patterns), catalogue(catalogue) {}

    LevelSceneConfig build(const Source& level);

private:
    /// How a pattern is set across the road.
    struct Placing {
        float x = 0;     ///< Metres to the right.
        float side = 1;  ///< -1 mirrors it.
    };

    void addTrack(const Source& track, Placing placing, int depth);
    void addProps(const Source& row, Placing placing);
    void addBlocks();

    const Source& theme;
    const Definitions& kit;
    const Definitions& patterns;
    Catalogue& catalogue;
    LevelSceneConfig config;
    float length = 0;  ///< Metres laid out so far.
};

/// The definition that `name` stands for.
const Source& lookUp(const Definitions& definitions, const Source& name);

}  // namespace ironlane::bake
