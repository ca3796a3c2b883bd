/*
 * Animates a simple figure with ClipPlayer and Animator and measures where its head and hands end
 * up. Components are loaded from JSON text, time is moved on by hand, and positions are compared
 * with values worked out from the bone lengths. The figure's rest pose is the reference: head at
 * height 3, shoulders at height 2 and hands at height 0.
 */
#include <list>

#include <nlohmann/json.hpp>

#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

class Pointer final : public Component {
public:
    std::optional<Vector3> goal;

private:
    // Goals are set again on each call. Once goal is empty nothing is set, and the animator lets
    // go of the head and hand.
    void onAnimatorIk(int) override {
        if (!goal) return;
        object().component<Animator>()->setLookGoal(*goal, 1, 0, 1);
        object().component<Animator>()->setHandGoal(Animator::Hand::Right, *goal, 1);
    }
};

/// A head and two arms, each of two bones a metre long that hang straight down.
class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        SceneObject::create("head", &root).setLocalPosition({0, 3, 0});
        for (const std::string side : {"l", "r"}) {
            auto& arm = SceneObject::create("arm_" + side, &root);
            arm.setLocalPosition({side == "l" ? -1 : 1, 2, 0});
            auto& forearm = SceneObject::create("forearm_" + side, &arm);
            forearm.setLocalPosition({0, -1, 0});
            SceneObject::create("hand_" + side, &forearm).setLocalPosition({0, -1, 0});
        }
    }

    template <class T>
    T& load(const char* text) {
        // The figure is inactive while the component is added and filled, so the component starts
        // with its fields already loaded.
        root.setActive(false);
        T& component = root.addComponent<T>();
        component.loadFields(Fields(stored.emplace_back(Json::parse(text)), root, root));
        root.setActive(true);
        return component;
    }

    Vector3 placeOf(std::string_view name) const { return root.findDeep(name)->position(); }
    float headRise() const { return placeOf("head").y - 3; }

    SceneObject& root = SceneObject::create("figure");
    // A list, because its elements keep their addresses when a further load() adds another one.
    std::list<Json> stored;
};

TEST_F(AnimationTest, AClipMovesNodesFromWhereTheyStoodAndEndsInItsLastPose) {
    auto& player = load<ClipPlayer>(R"({"clips": {"nod": {"length": 2, "ease": "linear", "keys": [
        [0, {"head": {"at": 0}}], [1, {"head": {"at": [0, 4, 0]}}, "inQuad"], [2, {"head": {"at": [0, 2, 0]}}]]}}})");
    // The ease of a key shapes the way towards it: inQuad at 0.5 gives 0.25 of 4, which is 1. At
    // 1.5 the linear way from 4 down to 2 has reached 3.
    player.advance(0.5f);
    EXPECT_NEAR(headRise(), 1, 1e-3);
    player.advance(1);
    EXPECT_NEAR(headRise(), 3, 1e-3);
    runSeconds(1);
    EXPECT_NEAR(headRise(), 2, 1e-3);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.play("unknown"));
}

TEST_F(AnimationTest, AGaitMirrorsItsFirstHalfAndLoops) {
    auto& player = load<ClipPlayer>(R"({"clips": {"flap": {"length": 1, "gait": true, "keys": [
        [0, {"arm_r": [0, 0, 90], "arm_l": 0}]]}}})");
    // Half way through, the right arm's 90 degrees pass to the left arm. Its two metres then point
    // outwards from the shoulder at x = -1, which puts the hand at -3. At the full length the
    // first pose returns.
    player.advance(0.5f);
    EXPECT_THAT(placeOf("hand_l"), IsNear({-3, 2, 0}));
    EXPECT_THAT(placeOf("hand_r"), IsNear({1, 0, 0}));
    player.advance(0.5f);
    EXPECT_THAT(placeOf("hand_l"), IsNear({-1, 0, 0}));
    EXPECT_THAT(placeOf("hand_r"), IsNear({3, 2, 0}));
}

// The states idle and wave name no clip and use the one that shares their name. The heights that
// the clips give the head, 0 for idle, 1 for slow and 3 for fast, make it possible to read off a
// blend.
constexpr auto walker = R"({
    "start": "idle",
    "clips": {
        "idle": {"length": 3, "loop": true, "keys": [[0, {"head": {"at": 0}}]]},
        "slow": {"length": 2, "loop": true, "keys": [[0, {"head": {"at": [0, 1, 0]}}]]},
        "fast": {"length": 1, "loop": true, "keys": [[0, {"head": {"at": [0, 3, 0]}}]]},
        "rise": {"length": 1, "ease": "linear", "keys": [[0, {"head": {"at": 0}}], [1, {"head": {"at": [0, 8, 0]}}]]},
        "wave": {"length": 1, "keys": [[0, {"arm_l": [0, 0, -90], "forearm_l": 0}]]}},
    "states": {
        "idle": {"next": [{"to": "run", "when": {"Run": true}, "fade": 1}]},
        "run": {"blend": "Pace", "clips": [[0, "slow"], [1, "fast"]]},
        "arrive": {"clip": "rise", "next": [{"to": "idle", "fade": 0}]},
        "unfold": {"clip": "rise", "speed": "Way"},
        "wave": {"overlay": true, "mirror": "Mirror"}}})";

TEST_F(AnimationTest, AParameterFadesIntoABlendOfPosesAndLengths) {
    auto& animator = load<Animator>(walker);
    runSeconds(1);
    EXPECT_EQ(animator.currentStateLength(), 3);

    animator.setBool("Run", true);
    animator.setFloat("Pace", 0.5f);
    runSeconds(0.5f);
    // Pace 0.5 blends heights 1 and 3 to 2 and lengths 2 and 1 to 1.5. Half way through the fade
    // of one second from idle, the head has risen by half of that 2.
    EXPECT_NEAR(headRise(), 1, 0.05);
    runSeconds(0.6f);
    EXPECT_NEAR(headRise(), 2, 1e-3);
    EXPECT_EQ(animator.currentStateLength(), 1.5f);

    // Switching the figure off and on resets the parameters and starts again in idle.
    root.setActive(false);
    root.setActive(true);
    EXPECT_FALSE(animator.getBool("Run"));
    EXPECT_NEAR(headRise(), 0, 1e-3);
}

TEST_F(AnimationTest, AStateLeadsOnWhenItEndsAndCanPlayBackward) {
    auto& animator = load<Animator>(walker);
    animator.play("arrive");
    // At 0.9 seconds the linear rise has reached 0.9 * 8 = 7.2. At 1.1 the clip is over, and the
    // next state, which has no condition and no fade, takes over at once.
    runSeconds(0.9f);
    EXPECT_GT(headRise(), 7);
    runSeconds(0.2f);
    EXPECT_NEAR(headRise(), 0, 1e-3);

    // Starting at 1 puts the clip at its end, height 8. Running backward for 0.75 seconds leaves
    // 0.25 * 8 = 2, and after that the clip holds at its start instead of wrapping round.
    animator.play("unfold", 1);
    animator.setFloat("Way", -1);
    EXPECT_NEAR(headRise(), 8, 1e-3);
    runSeconds(0.75f);
    EXPECT_NEAR(headRise(), 2, 0.01);
    runSeconds(1);
    EXPECT_NEAR(headRise(), 0, 1e-3);
}

TEST_F(AnimationTest, AnOverlayTakesOnlyItsOwnNodesOnTheMirroredSideAndHandsThemBack) {
    auto& animator = load<Animator>(walker);
    animator.play("run");
    animator.setBool("Mirror", true);
    animator.crossFade("wave", 0.15f);
    runSeconds(0.5f);
    // The clip turns the left arm, and the mirror moves that to the right one. The left arm and
    // the head keep the pose of run, where Pace is 0 and the slow clip gives height 1.
    EXPECT_THAT(placeOf("hand_r"), IsNear({3, 2, 0}));
    EXPECT_THAT(placeOf("hand_l"), IsNear({-1, 0, 0}));
    EXPECT_NEAR(headRise(), 1, 1e-3);
    runSeconds(1);
    // By 1.5 seconds the wave of one second is over and the right arm hangs down again.
    EXPECT_THAT(placeOf("hand_r"), IsNear({1, 0, 0}));
}

TEST_F(AnimationTest, TheHeadAndHandFollowAGoalAndLetGoOfIt) {
    load<Animator>(R"({"start": "idle", "head": "head", "leftHand": "hand_l", "rightHand": "hand_r",
        "clips": {"idle": {"length": 1, "keys": [[0, {"head": 0, "arm_*": 0, "forearm_*": 0}]]}}})");
    auto& pointer = root.addComponent<Pointer>();
    // The goal is 0.5 up and 1.2 ahead of the right shoulder, so 1.3 metres away and within the
    // arm's reach of 2.
    pointer.goal = Vector3(1, 2.5f, 1.2f);
    runSeconds(0.5f);
    EXPECT_THAT(placeOf("hand_r"), IsNear(*pointer.goal, 0.01f));
    EXPECT_THAT(root.find("head")->forward(), IsNear(normalized(*pointer.goal - placeOf("head")), 0.01f));

    // This goal is out of reach, so the arm stretches straight towards it and the hand stops 2
    // metres from the shoulder.
    pointer.goal = Vector3(1, 2, 50);
    runFrames();
    EXPECT_THAT(placeOf("hand_r"), IsNear({1, 2, 2}, 0.01f));

    pointer.goal.reset();
    runSeconds(0.5f);
    EXPECT_THAT(placeOf("hand_r"), IsNear({1, 0, 0}));
}

TEST_F(AnimationTest, FaultyValuesAreReportedAndHarmless) {
    for (const char* text :
         {R"({"clips": {"a": {"keys": []}}})",
          R"({"clips": {"a": {"length": 1, "keys": [[0, {"tail": 0}]]}}, "start": "a"})",
          R"({"clips": {"a": {"length": 1, "keys": [[0, {"head": 0}, "wobbly"]]}}})",
          R"({"clips": {"a": {"length": 1, "keys": []}}, "states": {"a": {"next": [{"to": "b"}]}}})"}) {
        load<Animator>(text);
        runFrames(2);
        // Two frames run but a single error is expected, so a fault must not be reported anew in
        // each frame.
        EXPECT_THAT(Log::takeErrors(), testing::SizeIs(1)) << text;
    }
}

}  // namespace
}  // namespace ironlane
