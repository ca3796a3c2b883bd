/*
 * Exercises the framework's basic services: single components, events, states, delayed calls,
 * timers, text helpers, transforms and lookups. Many tests let handlers append one letter each to
 * a string, so a single comparison shows which of them ran, how often and in what order. Expected
 * errors are collected with Log::takeErrors, and time moves only when a test calls runFrames or
 * runSeconds.
 */
#include "framework/coroutine_manager.h"
#include "framework/event_dispatcher.h"
#include "framework/lookup.h"
#include "framework/object_timers.h"
#include "framework/state_manager.h"
#include "framework/transform_extension.h"
#include "framework/utils.h"
#include "platform/scene/game_time.h"
#include "platform/ui/label.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

using testing::ElementsAre;

struct Listener : Object {
    void plain() { calls += 'p'; }
    // Adds the character that came with the event, or '-' if the event carried none, so the log
    // also shows what was passed.
    void withParameter(int, const std::any& para) { calls += unbox<char>(para) ? *unbox<char>(para) : '-'; }
    std::string calls;
};

using Framework = EngineTest;

TEST_F(Framework, ASecondSingleComponentIsRefusedUntilTheFirstIsGone) {
    struct Only : SingletonBehaviour<Only> {};
    EXPECT_EQ(Only::Singleton(), nullptr);
    auto& first = SceneObject::create("first").addComponent<Only>();
    // addComponent still returns a reference, but to a component that is already destroyed.
    // Callers have to test isDestroyed rather than expect a null.
    EXPECT_TRUE(SceneObject::create("second").addComponent<Only>().isDestroyed());
    EXPECT_THAT(Log::takeErrors(), ElementsAre("An instance of this singleton already exists."));
    EXPECT_EQ(Only::Singleton(), &first);
    first.destroyNow();
    auto& third = SceneObject::create("third").addComponent<Only>();
    EXPECT_EQ(Only::Singleton(), &third);
}

TEST_F(Framework, EventsReachPermanentHandlersBeforeOneShotOnes) {
    auto& events = EventDispatcher::Singleton();
    Listener listener;
    events.AddListenerOnce(EventID::GameEnd, {&listener, [&] { listener.calls += 'o'; }});
    events.AddListener(EventID::GameEnd, {&listener, &Listener::plain});
    // The second identical registration is logged and dropped; otherwise 'p' would appear twice
    // per raise.
    events.AddListener(EventID::GameEnd, {&listener, &Listener::plain});
    EXPECT_THAT(Log::takeErrors(), ElementsAre("多次添加事件:2400"));
    events.AddListener(EventID::GameEnd, {&listener, &Listener::withParameter});
    events.DispatchEvent(EventID::GameEnd, 'x');
    events.DispatchEvent(EventID::GameEnd);
    // The first raise gives "xpo": the handler with a parameter is heard before the plain one
    // although it was added later, and the one-shot comes last. The second carries nothing and
    // gives "-p", as the one-shot is used up.
    EXPECT_EQ(listener.calls, "xpo-p");
}

TEST_F(Framework, HandlersMayComeAndGoDuringARaise) {
    auto& events = EventDispatcher::Singleton();
    Listener listener, removed;
    // The lambda captures its own variable by reference so that it can take itself off the event
    // while it is running.
    EventAction rearrange = [&](int id, const std::any&) {
        events.RemoveListener(id, rearrange);
        events.RemoveListener(id, {&removed, &Listener::withParameter});
        events.AddListener(id, {&listener, &Listener::plain});
    };
    events.AddListener(1, rearrange);
    events.AddListener(1, {&removed, &Listener::withParameter});
    // The inner one-shot is added while one-shots are being called, so it waits for the next
    // raise: that is the 'p' that removed.calls gains below.
    events.AddListenerOnce(1, [&] { events.AddListenerOnce(1, {&removed, &Listener::plain}); });
    events.DispatchEvent(1);
    // The plain handler added during this raise is already heard in it.
    EXPECT_EQ(listener.calls, "p");
    EXPECT_EQ(removed.calls, "-");  // Its step had begun before it was removed.
    events.DispatchEvent(1);
    EXPECT_EQ(listener.calls, "pp");
    EXPECT_EQ(removed.calls, "-p");
}

TEST_F(Framework, StatesChangeAtTheNextUpdateAndUnknownNamesAreRefused) {
    StateManager machine;
    std::string calls;
    // mark is copied because note has returned by the time the callback runs, while calls is
    // shared by reference.
    const auto note = [&](char mark) { return [&calls, mark](State& state) { calls += mark + state.Name; }; };
    for (const char* name : {"a", "b"}) machine.Add(name, note('+'), note('='), note('-'));
    for (const char* next : {"a", "a", "nowhere", "b", "None"}) {
        machine.setNextState(next);
        machine.Update(1);
    }
    // A change uses up a whole Update: the five turns give "+a", "=a", "=a", "-a+b" and "-b".
    // Asking for the current state does not enter it again, an unknown name leaves it running, and
    // "None" leaves b without entering another.
    EXPECT_EQ(calls, "+a=a=a-a+b-b");
    EXPECT_THAT(Log::takeErrors(), ElementsAre("unknown state: nowhere"));
}

TEST_F(Framework, DelayedCallsCanBePausedAndRemoved) {
    auto& runner = CoroutineManager::Singleton();
    Listener listener;
    const Action call{&listener, &Listener::plain};
    // A negative delay runs the call at once and still returns an id. The call is over by then, so
    // pausing that id is logged as an error.
    const auto first = runner.DelayedCall(-1, call);
    // 2^56 is 72057594037927936, and adding 100 gives the id quoted in the error below.
    EXPECT_EQ(first, (std::int64_t(1) << 56) + 100);
    EXPECT_EQ(listener.calls, "p");
    runner.PauseCoroutine(first);
    EXPECT_THAT(Log::takeErrors(), ElementsAre("coroutine: 72057594037928036 is not exist!"));

    runner.RemoveCoroutine(runner.DelayedCall(0.1f, call));
    const auto paused = runner.DelayedCall(0.15f, call);
    runner.PauseCoroutine(paused);
    // One second is well past both delays, so neither the removed call nor the paused one may have
    // run.
    runSeconds(1);
    EXPECT_EQ(listener.calls, "p");
    runner.ResumeCoroutine(paused);
    runFrames();
    EXPECT_EQ(listener.calls, "pp");

    runner.object().setActive(false);
    // With the runner's object inactive the call is refused with -1, even for a delay that would
    // otherwise run at once.
    EXPECT_EQ(runner.DelayedCall(-1, call), -1);
}

TEST_F(Framework, LoopsAndRepeatsCallAsOftenAsAsked) {
    Listener owner;
    int looped = 0, thrice = 0, once = 0, nextFrame = 0;
    // The callback's result decides whether the loop goes on: it returns true at 1 and 2 and false
    // at 3, so it runs three times.
    ObjectTimers::loopCall(
        &owner, 1, [&] { return ++looped < 3; }, true);
    ObjectTimers::repeatCall(
        &owner, 1, 3, [&] { ++thrice; }, true);
    ObjectTimers::repeatCall(
        &owner, 1, 1, [&] { ++once; }, true);
    ObjectTimers::waitForNextFrameCall(&owner, [&] { ++nextFrame; });
    EXPECT_EQ(ObjectTimers::delayedCall(nullptr, 0, [] { FAIL(); }), nullptr);
    Time::setScale(0);
    runSeconds(2);
    // At scale 0 only the immediate calls asked for by the last argument have run; even the
    // next-frame call is held back.
    EXPECT_THAT((std::array{looped, thrice, once, nextFrame}), ElementsAre(1, 1, 1, 0));
    Time::setScale(1);
    runSeconds(10);
    // A count of 3 includes the immediate call, but a count of 1 gives two calls: the immediate
    // one and one after the interval.
    EXPECT_THAT((std::array{looped, thrice, once, nextFrame}), ElementsAre(3, 3, 2, 1));
}

TEST_F(Framework, TextUtilities) {
    // Lengths 0 to 3 go through each Base64 padding case, and the last text adds multi-byte
    // characters.
    for (const char* text : {"", "a", "ab", "abc", "车库 {0}"})
        EXPECT_EQ(Utils::DecryptString(Utils::EncryptString(text)), text);
    EXPECT_EQ(Utils::DecryptString("SXJvbg==\n"), "Iron");
    // Text that is not well-formed Base64 comes back unchanged: foreign characters, a length that
    // is no multiple of 4, padding in the wrong place, and the URL alphabet's - and _.
    for (const char* text : {"{\"a\": 1}", "abc", "a=bc", "====", "ab-_"}) EXPECT_EQ(Utils::DecryptString(text), text);
    EXPECT_EQ(MD5::Get("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(StringExtension::toLower("Portuguese"), "portuguese");
    EXPECT_EQ(Utils::NameToLayer({"Default", "Nowhere"}), 0x80000001u);
}

TEST_F(Framework, TransformShortcutsLeaveOtherAxesAlone) {
    using namespace TransformExtension;
    auto& object = SceneObject::create("object");
    object.setPosition({1, 2, 3});
    setXZ(object, 7, 9);
    translateLocajsw(object, 1, 1);
    EXPECT_THAT(object.position(), IsNear({8, 2, 10}));
    rotateY(object, 90);
    rotateX(object, 90);
    // The second turn must be about the object's own, already turned X axis. A turn about the
    // world's X axis could never bring up onto right.
    EXPECT_THAT(object.up(), IsNear(Axis::right));
}

TEST_F(Framework, AMissingNameIsLoggedOnceAndStoodInForByAHiddenEmptyOne) {
    auto& panel = make<ui::Panel>();
    panel.setName("card");
    auto& title = make<ui::Label>();
    title.setName("titleTxt");
    panel.addChild(title);
    panel.addController("state", {"on", "off"});

    EXPECT_EQ(&Lookup::child<ui::Label>(panel, "titleTxt"), &title);
    EXPECT_EQ(Lookup::controller(panel, "state").pages().size(), 2u);
    EXPECT_THAT(Log::takeErrors(), ElementsAre());

    ui::Label& missing = Lookup::child<ui::Label>(panel, "countTxt");
    EXPECT_FALSE(missing.visible());
    EXPECT_EQ(&Lookup::child<ui::Label>(panel, "countTxt"), &missing);
    ui::Panel& wrongKind = Lookup::child<ui::Panel>(panel, "titleTxt");
    EXPECT_NE(static_cast<ui::Widget*>(&wrongKind), static_cast<ui::Widget*>(&title));
    EXPECT_EQ(&Lookup::child<ui::Panel>(panel, "titleTxt"), &wrongKind);
    Lookup::controller(panel, "quality").setPage("gold");
    Lookup::transition(panel, "open").play();
    Lookup::transition(panel, "open").play();

    auto& root = SceneObject::create("model");
    SceneObject::create("Camera", &SceneObject::create("Rig", &root));
    EXPECT_EQ(Lookup::node(root, "Rig/Camera").name(), "Camera");
    SceneObject& light = Lookup::node(root, "Lights/Key");
    EXPECT_TRUE(light.children().empty());
    EXPECT_EQ(&Lookup::node(root, "Lights/Key"), &light);
    EXPECT_THAT(Log::takeErrors(), ElementsAre("card has no Label \"countTxt\"", "card has no Panel \"titleTxt\"",
                                               "card has no controller \"quality\"", "card has no transition \"open\"",
                                               "model has no node \"Lights/Key\""));
}

TEST_F(Framework, AMissingTemplateOrPageIsLoggedAndStoodInForByAnEmptyOne) {
    auto& root = SceneObject::create("stage");
    SceneObject& model = Lookup::instance("Entities/Nowhere", &root);
    EXPECT_EQ(model.name(), "Entities/Nowhere");
    EXPECT_EQ(model.parent(), &root);
    EXPECT_TRUE(model.children().empty());

    ui::Panel& page = Lookup::page("Nowhere", "FlyComponent");
    EXPECT_EQ(page.name(), "FlyComponent");
    EXPECT_FALSE(page.visible());
    EXPECT_EQ(page.parent(), nullptr);
    EXPECT_THAT(Log::takeErrors(), testing::Contains("Nowhere has no page \"FlyComponent\""));
    page.destroyNow();
}

}  // namespace
}  // namespace ironlane
