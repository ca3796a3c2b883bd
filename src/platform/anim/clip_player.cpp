/*
 * Drives one clip at a time: play picks it and rewinds, then each advance moves the clock, samples
 * a fresh pose at full weight and hands it to the rig.
 */
#include "platform/anim/clip_player.h"

namespace ironlane {

void ClipPlayer::loadFields(const Fields& fields) {
    Animated::loadFields(fields);
    if (!clips().empty()) defaultClip = clips().front().name;
    fields.read("clip", defaultClip);
    fields.read("autoPlay", autoPlay);
    if (!clipSet->find(defaultClip)) fields.reject("clip");
}

void ClipPlayer::onEnable() {
    if (autoPlay) play();
}

bool ClipPlayer::play(std::string_view name) {
    const Clip* clip = clipSet->find(name.empty() ? defaultClip : name);
    if (!clip) return false;
    playing = clip;
    time = 0;
    return true;
}

void ClipPlayer::advance(float seconds) {
    if (!playing) return;
    time = playing->within(time + seconds * speed);
    Pose pose(clipSet->nodes.size());
    clipSet->sample(*playing, time, 1, false, pose);
    rig.apply(pose);
    // Comes after the pose is written, so the final step of a clip that doesn't loop still reaches
    // the nodes.
    if (!playing->loop && time >= playing->length) stop();
}

}  // namespace ironlane
