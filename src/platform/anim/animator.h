#pragma once

#include "platform/anim/animated.h"
#include "platform/anim/animator_graph.h"

namespace ironlane {

/// Plays states that parameters lead from one to the next. Deactivating its object resets it, parameters included, and
/// until it is active again it ignores `play` and `crossFade`.
class Animator final : public Animated {
public:
    enum class Hand { Left, Right };

    bool alwaysAnimate = false;  ///< Otherwise it stops posing when no camera is near.

    /// An unknown state is ignored. `normalizedTime` runs from 0 (its start) to 1 (its end).
    void play(std::string_view state, float normalizedTime = 0);
    void crossFade(std::string_view state, float seconds);
    bool hasState(std::string_view state) const { return graph->find(state) != nullptr; }
    /// Seconds of the running state; an overlay doesn't count.
    float currentStateLength() const { return lengthOf(current); }

    /// What the calls below take in place of a parameter's name.
    static int parameterId(std::string_view name) { return AnimatorGraph::parameterId(name); }

    /// A parameter that was never set is 0.
    float getFloat(int id) const;
    bool getBool(int id) const { return getFloat(id) != 0; }
    void setFloat(int id, float value) { parameters[id] = value; }
    void setInt(int id, int value) { setFloat(id, static_cast<float>(value)); }
    void setBool(int id, bool value) { setFloat(id, value); }
    float getFloat(std::string_view name) const { return getFloat(parameterId(name)); }
    bool getBool(std::string_view name) const { return getBool(parameterId(name)); }
    void setFloat(std::string_view name, float value) { setFloat(parameterId(name), value); }
    void setInt(std::string_view name, int value) { setInt(parameterId(name), value); }
    void setBool(std::string_view name, bool value) { setBool(parameterId(name), value); }

    // Goals for this frame, set during `onAnimatorIk`. Limbs ease toward them, and back when they are no longer set.
    void setLookGoal(Vector3 point, float weight, float bodyWeight, float headWeight);
    void setHandGoal(Hand hand, Vector3 point, float weight);

    void advance(float seconds) override;
    void loadFields(const Fields& fields) override;

private:
    struct Playback {
        const AnimatorGraph::State* state = nullptr;
        float progress = 0;  ///< Times that it has played through.
    };

    struct Goal {
        Ref<SceneObject> node;
        Vector3 point;
        float wanted = 0;  ///< The weight asked for in this frame.
        float weight = 0;
    };

    void onEnable() override;
    void onDisable() override;

    void start(std::string_view state, float progress, float fadeSeconds);
    /// How much of its clip `index` a state mixes over those before it.
    float shareOf(const AnimatorGraph::State& state, std::size_t index) const;
    float lengthOf(const Playback& playback) const;
    void moveOn(Playback& playback, float seconds) const;
    void followTransitions();
    void sample(const Playback& playback, float weight, Pose& pose) const;
    bool isNearACamera() const;
    void pose();
    void solveGoals(float seconds);

    std::shared_ptr<const AnimatorGraph> graph = std::make_shared<AnimatorGraph>();
    std::string startState;
    AnimatorGraph::Parameters defaults;
    AnimatorGraph::Parameters parameters;
    int leanParameter = AnimatorGraph::noParameter;  ///< Adds the clip "lean", mirrored when it is negative.

    Playback current;
    Playback overlay;
    Pose shown;              ///< The latest pose.
    Pose fadingFrom;         ///< The one in which the latest change of state found the nodes.
    float fadeProgress = 1;  ///< 0..1.
    float fadeRate = 0;      ///< Of that, a second.

    Goal body;
    Goal head;
    std::array<Goal, 2> hands;
};

}  // namespace ironlane
