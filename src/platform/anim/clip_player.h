#pragma once

#include "platform/anim/animated.h"

namespace ironlane {

/// Plays one clip at a time. A clip that doesn't loop ends in its last pose.
class ClipPlayer final : public Animated {
public:
    /// From its start; without a name, the default clip. False when there is no such clip.
    bool play(std::string_view name = {});
    /// Leaves the nodes as they are.
    void stop() { playing = nullptr; }
    bool isPlaying() const { return playing != nullptr; }

    void advance(float seconds) override;
    void loadFields(const Fields& fields) override;

private:
    void onEnable() override;

    std::string defaultClip;  ///< The first by name, unless the template names one.
    bool autoPlay = true;     ///< Starts the default clip whenever it becomes live.
    const Clip* playing = nullptr;
    float time = 0;
};

}  // namespace ironlane
