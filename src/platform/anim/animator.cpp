/*
 * Turns states and parameters into poses. In a frame, `advance` follows transitions, moves the
 * running state and the overlay on, mixes both into `shown` and then bends the limbs toward their
 * goals. `play`, `crossFade` and the transitions meet in `start`, which keeps the last pose so
 * that the new state can fade in from it.
 */
#include "platform/anim/animator.h"

#include <nlohmann/json.hpp>

#include "platform/anim/inverse_kinematics.h"
#include "platform/render/camera.h"

namespace ironlane {
namespace {

constexpr float overlayFadeOut = 0.2f;  ///< Seconds.
constexpr float goalRate = 8;           ///< Weight a second.
constexpr float posingRange = 250;      ///< Metres from a camera.

}  // namespace

void Animator::loadFields(const Fields& fields) {
    // Comes first, because the graph's states point to clips of the set that this loads.
    Animated::loadFields(fields);
    graph = AnimatorGraph::load(fields, *clipSet);
    fields.read("start", startState);
    if (!startState.empty() && !hasState(startState)) fields.reject("start");
    if (const Json* values = fields.raw("parameters")) {
        for (const auto& [name, value] : values->items()) fields.convert(value, defaults[parameterId(name)]);
    }
    // `defaults` stays untouched from here on, so that `onDisable` can go back to it.
    parameters = defaults;
    std::string lean;
    fields.read("lean", lean);
    leanParameter = parameterId(lean);
    fields.read("body", body.node);
    fields.read("head", head.node);
    fields.read("leftHand", hands[0].node);
    fields.read("rightHand", hands[1].node);
}

void Animator::onEnable() {
    // If only the component was disabled, its state survived and simply goes on.
    if (!current.state) play(startState);
}

void Animator::onDisable() {
    // Still active means that the component alone was switched off, which must not reset it.
    if (object().isActive()) return;
    parameters = defaults;
    current = overlay = {};
    shown.clear();
}

float Animator::getFloat(int id) const {
    const auto found = parameters.find(id);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::play(std::string_view state, float normalizedTime) {
    start(state, normalizedTime, 0);
}

void Animator::crossFade(std::string_view state, float seconds) {
    start(state, 0, seconds);
}

void Animator::start(std::string_view name, float progress, float fadeSeconds) {
    const AnimatorGraph::State* state = graph->find(name);
    if (!state || !object().isActive()) return;
    (state->overlay ? overlay : current) = {state, progress};
    // Takes the pose as last shown, even from the middle of another fade, so an interrupted fade
    // doesn't jump.
    fadingFrom = shown;
    // Before the first pose there is nothing to fade from, so the state shows at full strength.
    fadeProgress = fadeSeconds > 0 && !shown.empty() ? 0 : 1;
    fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
    // Whoever starts a state after this frame's animation stage must not have the old pose drawn.
    if (fadeSeconds <= 0 && isLive()) pose();
}

// Clips are laid over one another in order, the first at full weight. With clips at 0 and 10 and a
// parameter of 4, the second gets 0.4, which leaves 0.6 of the first.
float Animator::shareOf(const AnimatorGraph::State& state, std::size_t index) const {
    return index == 0 ? 1 : inverseLerp(state.clips[index - 1].first, state.clips[index].first, getFloat(state.blend));
}

// Mixes the lengths by the same shares as the poses: 1 s and 2 s at a share of 0.4 make 1.4 s.
// Without a state it is 0.
float Animator::lengthOf(const Playback& playback) const {
    float length = 0;
    for (std::size_t index = 0; playback.state && index < playback.state->clips.size(); ++index) {
        length = lerp(length, playback.state->clips[index].second->length, shareOf(*playback.state, index));
    }
    return length;
}

// Progress counts rounds, not seconds, so blended clips of different lengths stay in step: 0.7 s
// of a 1.4 s mix add 0.5.
void Animator::moveOn(Playback& playback, float seconds) const {
    if (!playback.state) return;
    playback.progress += seconds *
                         (playback.state->speed == AnimatorGraph::noParameter ? 1 : getFloat(playback.state->speed)) /
                         lengthOf(playback);
    // The first clip decides for the whole state. One that doesn't loop stops at 1, the value that
    // `followTransitions` takes for its end; a looping one counts on past it.
    if (!playback.state->clips[0].second->loop) playback.progress = clamp01(playback.progress);
}

void Animator::followTransitions() {
    // A finished overlay is dropped, and the nodes ease back to the running state at a rate of 5 a
    // second, thus in 0.2 s.
    if (overlay.state && overlay.progress >= 1) {
        overlay = {};
        fadingFrom = shown;
        fadeProgress = 0;
        fadeRate = 1 / overlayFadeOut;
    }
    if (!current.state) return;
    for (const AnimatorGraph::Transition& transition : current.state->next) {
        const auto holds = [this](const auto& condition) { return getFloat(condition.first) == condition.second; };
        if (transition.atEnd && current.progress < 1) continue;
        // The first match wins, so the order of `next` is a priority. An empty `when` holds at
        // once. The loop must end here, since `crossFade` replaces `current`.
        if (std::ranges::all_of(transition.when, holds)) return crossFade(transition.to, transition.fade);
    }
}

void Animator::sample(const Playback& playback, float weight, Pose& pose) const {
    for (std::size_t index = 0; playback.state && index < playback.state->clips.size(); ++index) {
        const Clip& clip = *playback.state->clips[index].second;
        const float share = weight * shareOf(*playback.state, index);
        if (share > 0)
            clipSet->sample(clip, playback.progress * clip.length, share, getBool(playback.state->mirror), pose);
    }
}

void Animator::pose() {
    // Starts from default values again, or the weights would be mixed over the previous frame's
    // pose.
    shown.assign(clipSet->nodes.size(), {});
    sample(current, 1, shown);
    if (const Clip* lean = clipSet->find("lean")) {
        const float amount = getFloat(leanParameter);
        clipSet->sample(*lean, 0, std::abs(amount), amount < 0, shown);
    }
    // Comes after the running state and the lean, so it prevails on the nodes that it keys.
    sample(overlay, 1, shown);
    // The fade covers the finished mix, overlay included. At a progress of 0.25 a node is still
    // three quarters in the old pose.
    for (std::size_t node = 0; fadeProgress < 1 && node < fadingFrom.size(); ++node) {
        for (int channel = 0; channel < NodePose::ChannelCount; ++channel) {
            Vector3& value = shown[node].channels[channel];
            value = lerp(fadingFrom[node].channels[channel], value, fadeProgress);
        }
    }
    rig.apply(shown);
}

bool Animator::isNearACamera() const {
    // Without a camera there is nothing to measure against, and the answer is yes.
    const auto cameras = Camera::all();
    return cameras.empty() || std::ranges::any_of(cameras, [this](const Camera* camera) {
               return distance(camera->object().position(), object().position()) < posingRange;
           });
}

void Animator::advance(float seconds) {
    followTransitions();
    moveOn(current, seconds * speed);
    moveOn(overlay, seconds * speed);
    fadeProgress += seconds * fadeRate;
    // States and time have already moved on by now, so an animator that comes back into range is
    // where it should be, not where it was last seen.
    if (!alwaysAnimate && !isNearACamera()) return;
    pose();
    solveGoals(seconds);
}

void Animator::setLookGoal(Vector3 point, float weight, float bodyWeight, float headWeight) {
    body.point = head.point = point;
    body.wanted = weight * bodyWeight;
    head.wanted = weight * headWeight;
}

void Animator::setHandGoal(Hand hand, Vector3 point, float weight) {
    Goal& goal = hands[static_cast<int>(hand)];
    goal.point = point;
    goal.wanted = weight;
}

void Animator::solveGoals(float seconds) {
    if (!head.node && !hands[0].node) return;
    // Listeners set their goals in this call, so it has to come before the weights are read below.
    object().notify(&Component::onAnimatorIk, 0);
    for (Goal* goal : {&body, &head, &hands[0], &hands[1]}) {
        // The wish is reset as it is read, so a goal not set again next frame eases back to 0. At
        // 8 a second, a frame of 0.02 s changes the weight by at most 0.16.
        goal->weight += clamp(std::exchange(goal->wanted, 0) - goal->weight, -goalRate * seconds, goalRate * seconds);
        if (!goal->node || goal->weight <= 0) continue;
        (goal == &body || goal == &head ? InverseKinematics::lookAt
                                        : InverseKinematics::reach)(*goal->node, goal->point, goal->weight);
    }
}

}  // namespace ironlane
