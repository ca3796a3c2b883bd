#pragma once

#include "platform/anim/clip.h"

namespace ironlane {

/// A component that poses nodes from clips, in the frame's animation stage and on scaled time.
class Animated : public Component {
public:
    float speed = 1;  ///< Negative plays backward.

    const std::vector<Clip>& clips() const { return clipSet->clips; }
    /// Moves on by that many seconds, and poses the nodes.
    virtual void advance(float seconds) = 0;

    void loadFields(const Fields& fields) override;

protected:
    void onCreate() override;

    std::shared_ptr<const ClipSet> clipSet = std::make_shared<ClipSet>();
    Rig rig;
};

}  // namespace ironlane
