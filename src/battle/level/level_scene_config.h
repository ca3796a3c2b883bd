#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"

namespace ironlane {

/// The layout of a track, as its scene file stores it.
struct LevelSceneConfig {
    struct BlockInfo {
        std::string path;
        float z = 0;    ///< Metres; where it is first laid.
        float len = 0;  ///< Metres along the track.
    };

    struct PropsInfo {
        std::string path;
        Vector3 pos;
        Vector3 scale;
        Vector3 angle;  ///< Euler degrees.
    };

    std::vector<BlockInfo> mapBlocks;  ///< In laying order.
    std::vector<PropsInfo> mapProps;   ///< In activation order.
    bool haveShadowMap = false;
    std::string shadowMapPath;
    float shadowMapWidth = 1;   ///< Metres across that the shadow map covers.
    float shadowMapHeight = 1;  ///< Metres along.
    float shadowMapOffset = 0;

    /// Missing keys keep their values. Returns what is wrong with the text or the track; empty when it can be played.
    std::string FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace ironlane
