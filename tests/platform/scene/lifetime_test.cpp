/*
 * Steps the engine by hand and checks which component callbacks, handlers, tweens and tasks run,
 * in what order, and what ends them. Probe writes callback names to a list and can run an action
 * in the middle of one; Counter is a plain Object whose method handlers and timers can call. A
 * test builds its objects, moves time on with runFrame, runFrames or runSeconds, and then reads
 * the list or the counter. A Ref turns false once its object is gone, which is how destruction is
 * observed.
 */
#include "platform/device/wall_clock.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/task.h"
#include "platform/scene/tween.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

using testing::ElementsAre;

/// Writes down its callbacks, and runs `act` inside the one named `actIn`.
struct Probe : Component {
    void note(const std::string& callback) {
        // The action comes before the entry, so callbacks that it sets off on this probe land in
        // the list ahead of the one they interrupt. The next line still reads `calls`, so a probe
        // destroyed by its own action must stay in memory until the callback returns.
        if (callback == actIn) act();
        calls->push_back(callback);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("step"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationFocus(bool hasFocus) override { note(hasFocus ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { note("quit"); }

    // Shared, so that a test can copy the pointer and read the list after the probe is destroyed.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::string actIn;
    Action act;
};

struct Counter : Object {
    void count() { ++calls; }
    int calls = 0;
};

using Lifetime = EngineTest;

TEST_F(Lifetime, CallbacksComeInOrderAndOnlyWhileActive) {
    auto& parent = SceneObject::create("parent");
    parent.setActive(false);
    const auto calls = SceneObject::create("child", &parent).addComponent<Probe>().calls;
    runFrames(2);
    EXPECT_TRUE(calls->empty());

    parent.setActive(true);
    Engine::runFrame(0.01f);
    const Ref<SceneObject> held = parent;
    parent.destroy();
    EXPECT_TRUE(held);
    // destroy() leaves the object alive until this frame, which still gives it a second update and
    // late before disable and destroy. The frame has no length, so no second step appears.
    Engine::runFrame(0);
    EXPECT_FALSE(held);
    EXPECT_THAT(*calls, ElementsAre("create", "enable", "start", "step", "update", "late", "update", "late", "disable",
                                    "destroy"));
}

TEST_F(Lifetime, AnObjectMayBeDestroyedInsideAnyOfItsCallbacks) {
    for (const char* callback : {"create", "enable", "start", "step", "update", "late", "disable", "destroy"}) {
        SCOPED_TRACE(callback);
        const Ref root = SceneObject::create("root");
        root->setActive(false);
        auto& child = SceneObject::create("child", root);
        auto& probe = child.addComponent<Probe>();
        const auto calls = probe.calls;
        probe.actIn = callback;
        probe.act = [root, &child] {
            if (root) root->destroyNow();
            // The newcomer is put under a child that has just been destroyed. Its Probe has a list
            // of its own and an empty `actIn`, so it neither repeats the action nor adds to the
            // count of destroy.
            SceneObject::create("late arrival", &child).addComponent<Probe>();
        };
        const Ref held = probe;
        root->setActive(true);
        runFrames(3);
        // For "disable" and "destroy" nothing has set off the action yet. This call does, so that
        // root->destroyNow() then runs inside a destruction already under way.
        if (held) held->destroyNow();
        runFrames();
        EXPECT_FALSE(root);
        EXPECT_EQ(std::ranges::count(*calls, "destroy"), 1);
        EXPECT_TRUE(global<SceneGraph>().roots().empty());
    }
}

TEST_F(Lifetime, HandlersAreEqualByOwnerAndMethodAndMayChangeDuringARaise) {
    Counter removed, added;
    auto& doomed = make<Counter>();
    HandlerList<> list;
    // In the first raise this handler runs ahead of the others, and none of them may count: one
    // was removed, one has lost its owner, and one was added too late for this round. The second
    // raise adds `added` again, yet it is called once.
    list.add([&] {
        list.remove({&removed, &Counter::count});
        list.add({&added, &Counter::count});
        doomed.destroyNow();
    });
    list.add({&removed, &Counter::count});
    list.add({&doomed, &Counter::count});
    EXPECT_FALSE(list.contains({&added, &Counter::count}));
    list();
    EXPECT_EQ(removed.calls + added.calls + doomed.calls, 0);
    list();
    EXPECT_EQ(added.calls, 1);
}

TEST_F(Lifetime, LoadingASceneSparesKeptObjectsAndQuittingFollowsLostFocus) {
    const Ref gone = SceneObject::create("gone");
    auto& kept = SceneObject::create("kept");
    kept.keepAcrossScenes();
    const auto calls = kept.addComponent<Probe>().calls;
    Engine::defineScene("next", [] { SceneObject::create("new"); });
    Engine::loadScene("next");
    runFrames();
    EXPECT_FALSE(gone);
    EXPECT_EQ(global<SceneGraph>().roots().size(), 2u);

    calls->clear();
    // Suspending gives blur and pause, and the three frames that follow add nothing to the list.
    // Quitting goes through blur and pause again before quit.
    Engine::setSuspended(true);
    runFrames(3);
    Engine::setSuspended(false);
    Engine::quit();
    EXPECT_THAT(*calls, ElementsAre("blur", "pause", "focus", "resume", "blur", "pause", "quit"));
}

TEST_F(Lifetime, AHiddenGameGetsNoFramesAndGoesOnFromWhereItStood) {
    auto& probe = SceneObject::create("probe").addComponent<Probe>();
    runFrames();
    probe.calls->clear();
    const long frames = Time::frameCount();
    const double clock = WallClock::now();
    Engine::setHidden(true);
    for (int frame = 0; frame < 60; ++frame) Engine::runFrame(1.0f / 60);
    EXPECT_EQ(Time::frameCount(), frames);
    EXPECT_NEAR(WallClock::now() - clock, 1, 1e-3) << "the calendar goes on";
    Engine::setHidden(false);
    EXPECT_THAT(*probe.calls, ElementsAre("blur", "pause", "focus", "resume"));

    // The owner of the loop measured the wait into the frame after next.
    Engine::leaveOut(5);
    Engine::runFrame(1.0f / 60);
    EXPECT_FLOAT_EQ(Time::unscaledDelta(), 1.0f / 60);
    // The first frame is shorter than the 5 seconds and passes whole. This one loses them and
    // leaves 1/50, and the 0.05 after it arrives whole, so the wait is taken out once.
    Engine::runFrame(5 + 1.0f / 50);
    EXPECT_NEAR(Time::unscaledDelta(), 1.0f / 50, 1e-4);
    Engine::runFrame(0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDelta(), 0.05f);
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPose) {
    auto& parent = SceneObject::create("parent");
    parent.setPosition({1, 2, 3});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale(Vector3(2));
    auto& child = SceneObject::create("child");
    child.setPosition({5, 2, 3});
    child.setParent(&parent);
    // The child is 4 along x from the parent. A turn of 90 degrees lays the parent's forward on x,
    // and its scale of 2 halves the distance, giving (0, 0, 2). With the turn undone, that becomes
    // 3 + 2 * 2 = 7 on z.
    EXPECT_THAT(child.localPosition(), IsNear({0, 0, 2}));
    EXPECT_THAT(child.forward(), IsNear(Axis::forward));
    parent.setEulerAngles({});
    EXPECT_THAT(child.position(), IsNear({1, 2, 7}));
}

using Timers = EngineTest;

TEST_F(Timers, FollowScaledOrRealTimeAndEndWithTheirOwner) {
    Counter scaled, unscaled, orphan;
    auto& owner = SceneObject::create("owner");
    Tweens::delayedCall(scaled, 0.5f, {&scaled, &Counter::count}).setRepeat(3);
    Tweens::delayedCall(unscaled, 0.5f, {&unscaled, &Counter::count}).setUnscaled();
    // The handler's own target, `orphan`, lives on to the end of the test, so it is the
    // destruction of `owner` that has to stop this timer.
    Tweens::delayedCall(owner, 0.1f, {&orphan, &Counter::count});
    Time::setScale(0);
    runSeconds(1);
    EXPECT_EQ(scaled.calls, 0);
    EXPECT_EQ(unscaled.calls, 1);

    owner.destroyNow();
    Time::setScale(1);
    runSeconds(1);
    // Scaled time starts to count here: calls at 0.5 and 1 second make two, and the third repeat
    // is the last.
    EXPECT_EQ(scaled.calls, 2);
    runSeconds(5);
    EXPECT_EQ(scaled.calls, 3);
    EXPECT_EQ(orphan.calls, 0);
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(Timers, CancellingAnObjectStopsItsComponentsTimersButNotItsDestruction) {
    Counter counter;
    const Ref object = SceneObject::create("object");
    Tweens::delayedCall(object->addComponent<Probe>(), 0.1f, {&counter, &Counter::count});
    Tweens::destroyAfter(*object, 0.5f);
    // The cancel reaches the timer held by the object's component, but the pending destroyAfter
    // outlives it and clears the Ref.
    Tweens::cancel(*object);
    runSeconds(0.5f);
    EXPECT_EQ(counter.calls, 0);
    EXPECT_FALSE(object);
}

TEST_F(Timers, CancellingOneKindLeavesTheOthersRunning) {
    Counter counter;
    auto& object = SceneObject::create("object");
    Tweens::delayedCall(object, 1, {&counter, &Counter::count});
    Tweens::move(object, {4, 0, 0}, 1);
    Tweens::scale(object, Vector3(2), 1);
    Tweens::cancel(object, false, TweenKind::Move);
    runSeconds(1);
    EXPECT_EQ(object.position(), Vector3());
    EXPECT_EQ(object.localScale(), Vector3(2));
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(Timers, MovesEaseAndSplinesPassThroughTheirInnerPoints) {
    auto& eased = SceneObject::create("eased");
    auto& flier = SceneObject::create("flier");
    Tweens::move(eased, {4, 0, 0}, 1).setEase(Ease::OutQuad);
    Tweens::moveSpline(flier, {{0, 0, 0}, {0, 0, 0}, {0, 3, 2}, {0, 0, 4}, {0, 0, 4}}, 1);
    runSeconds(0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, and 0.75 * 4 = 3.
    EXPECT_THAT(eased.position(), IsNear({3, 0, 0}));
    // The first and last of the five points shape the ends of the curve. The path runs through the
    // three between them, with the middle one reached at half time.
    EXPECT_THAT(flier.position(), IsNear({0, 3, 2}, 0.01f));
    runSeconds(0.5f);
    EXPECT_THAT(flier.position(), IsNear({0, 0, 4}));
}

Task countTwice(Counter* counter) {
    counter->count();
    co_await Wait::seconds(1);
    counter->count();
}

TEST_F(Timers, ATaskStartsAtOnceAndStopsWithItsComponent) {
    Counter finished, stopped;
    auto& doomed = SceneObject::create("doomed");
    SceneObject::create("kept").addComponent<Probe>().startTask(countTwice(&finished));
    doomed.addComponent<Probe>().startTask(countTwice(&stopped));
    doomed.destroy();
    // The wait of one second is not over after 59 frames; the next run completes it.
    runFrames(59);
    EXPECT_EQ(finished.calls, 1);
    runFrames();
    EXPECT_EQ(finished.calls, 2);
    EXPECT_EQ(stopped.calls, 1);
}

}  // namespace
}  // namespace ironlane
