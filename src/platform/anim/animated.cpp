/*
 * Keeps a list of the created `Animated` components and advances the live ones in the frame's
 * animation stage.
 */
#include "platform/anim/animated.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

struct Animation : Object {
    Animation() { Engine::addToStage(Stage::Animation, {this, &Animation::advance}); }

    void advance() {
        std::erase(players, nullptr);
        // Goes by index because an `advance` may create another component, and growing the vector
        // would invalidate iterators.
        for (std::size_t index = 0; index < players.size(); ++index) {
            if (Animated* player = players[index]; player && player->isLive()) player->advance(Time::delta());
        }
    }

    std::vector<Ref<Animated>> players;
};

}  // namespace

void Animated::loadFields(const Fields& fields) {
    fields.read("speed", speed);
    clipSet = ClipSet::load(fields);
    // Needs the clip set from the line before, whose node names it looks up.
    rig.bind(*clipSet, fields);
}

void Animated::onCreate() {
    global<Animation>().players.emplace_back(this);
}

}  // namespace ironlane
