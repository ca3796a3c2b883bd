/*
 * Holds a set piece's animation disabled from creation until the launch condition is met, then
 * starts it once. The condition compares the prop's z with the main camera's, unless the mode is
 * immediate.
 */
#include "battle/props/map_props_animated.h"

#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/render/camera.h"

namespace ironlane {

void MapPropsAnimated::loadFields(const Fields& fields) {
    MapProps::loadFields(fields);
    fields.read("launchMode", launchMode, {"immediate", "offscreen", "distance"});
    fields.read("distanceWithCamera", distanceWithCamera);
}

void MapPropsAnimated::onCreate() {
    animation = object().componentInChildren<ClipPlayer>();
    if (!animation) animation = object().component<Animator>();
    if (animation) animation->setEnabled(false);
    if (const Camera* main = Camera::main()) camera = main->object();
}

void MapPropsAnimated::Enter() {
    MapProps::Enter();
    // Checks at once instead of waiting for the next update.
    onUpdate();
}

bool MapPropsAnimated::isDue() const {
    if (launchMode == LaunchMode::immediate) return true;
    // With the camera at z 100 and a distance of 80, distance mode launches below z 180; offscreen
    // waits until the camera has passed the prop. Without a camera neither launches.
    return camera &&
           object().position().z < camera->position().z + (launchMode == LaunchMode::distance ? distanceWithCamera : 0);
}

void MapPropsAnimated::onUpdate() {
    if (isActive || !isDue()) return;
    isActive = true;
    if (animation) animation->setEnabled(true);
    if (auto* clips = dynamic_cast<ClipPlayer*>(animation.get())) clips->play();
}

}  // namespace ironlane
