#pragma once

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace ironlane {

class MeshRenderer;

/// Fades the pieces of a wreck as the camera comes near them and hides those that it would pass through, so that no
/// piece ever fills the screen.
class DebrisFade final : public Component {
public:
    static constexpr float clearDistance = 9;   ///< Metres from the camera at which a piece starts to fade.
    static constexpr float hiddenDistance = 5;  ///< Metres at which it is gone.

    /// How much of a piece shows at that distance from the camera: 1 whole, 0 hidden.
    static float opacityAt(float distance);

private:
    struct Piece {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> shared;  ///< Its material at the start, which it may share with others.
        Material whole;                    ///< What that material was then.
        bool fading = false;
    };

    void onStart() override;
    void onLateUpdate() override;

    std::vector<Piece> pieces;
};

}  // namespace ironlane
