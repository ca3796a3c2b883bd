/*
 * Checks the life of windows under UIManager: opening, hiding, closing, animation, stacking order,
 * lookup by path, and the hooks applied to their contents. The fixture bakes the layouts into the
 * package "Test" and registers one window type for each component, so a window's name also selects
 * what it shows. Windows and event listeners write to one shared diary, which a test empties with
 * takeDiary() to compare the exact order of calls. Because taking it clears it, a check sees only
 * what happened since the previous take.
 */
#include "framework/event_dispatcher.h"
#include "framework/logic_scene_manager.h"
#include "framework/ui/popup_placement_extensions.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/packages.h"
#include "platform/ui/settings.h"
#include "support/safe_area_line.h"
#include "ui/layout_test.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The component names must match windowNames, since a window builds the component of its own name.
// The data of AutoFadeInAnimation sets the mask's alpha, while Bare's word gives no mask. Sliding
// brings its own transitions of 0.4 seconds.
constexpr const char* layouts = R"(components:
  Key: {kind: button, size: 100}
  Plain:
    children:
      fullMask: {}
      inner: {controllers: {state: [a]}, children: {list: {list: Key, cells: 3}}}
      note: {text: a}
      picture: {loader: ""}
      model: {model: true}
  Folding: {children: {AutoFadeInAnimation: {data: 0.6}, frame: {shape: white, size: 300}}}
  Bare: {children: {AutoFadeInAnimation: {data: dark}}}
  Sliding: {transitions: {openAni: {dx: {0: 500, 0.4: 0}}, closeAni: {dx: {0: 0, 0.4: 500}}}}
  Flying: {}
)";

// Held globally because the windows and listeners that write to it are made from functions that
// capture nothing.
struct Diary {
    std::vector<std::string> lines;
};

// Returns the lines and leaves the diary empty in one step, so that successive checks do not
// overlap.
std::vector<std::string> takeDiary() {
    return std::exchange(global<Diary>().lines, {});
}

/// Shows the component of its own name, and writes down what it is told.
class NotingWindow final : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    // The content pane is set here, before the first showing, and a window that is hidden and
    // opened again does not come through here twice.
    void OnInit() override {
        setContentPane(UIManager::Singleton().CreateUIPage("Test", name(), true));
        note("init");
    }
    void OnShown() override { note("shown"); }
    void OnHide() override { note("hide"); }
    void OnClose() override { note("close"); }
    void OnSystemBackKey() override { note("back"); }
    void OnBecomeTop() override { note("top"); }
    void SetText(const std::string& lang) override { note(lang); }
    void HandleMessage(int msgId, const std::any&) override { note("message " + std::to_string(msgId)); }

private:
    void note(const std::string& what) const { global<Diary>().lines.push_back(name() + ' ' + what); }
};

constexpr const char* windowNames[] = {"Plain", "Folding", "Bare", "Sliding", "Flying"};

class Windows : public LayoutTest {
protected:
    void SetUp() override {
        ASSERT_EQ(bake(layouts), "");
        // The types are registered from the callback that Init receives.
        manager.Init([this] { addTypes(std::make_index_sequence<std::size(windowNames)>()); });
        takeSafeAreaLine();
    }

    // A type is registered as a plain function pointer, so the lambda cannot capture a name.
    // Making the index a template argument gives each name a function of its own.
    template <std::size_t... index>
    void addTypes(std::index_sequence<index...>) {
        (addType(windowNames[index], []() -> BaseWindow& { return make<NotingWindow>(windowNames[index]); }), ...);
    }

    void addType(const std::string& name, BaseWindow& (*type)()) {
        // Flying carries both flags that keep a window out of the choice of the top one.
        const bool ignored = name == "Flying";
        manager.ReqisterWindowType({.type = type,
                                    .scptName = name,
                                    .invalidTopJudge = ignored,
                                    .invalidTopJudge2 = ignored,
                                    .packageName = "Test"});
    }

    // Listeners also go in as functions without captures. They expect the event's argument to be a
    // string, the window's name, and write it after the event's number.
    static void noteEvents(std::initializer_list<int> events) {
        for (const int event : events) {
            EventDispatcher::Singleton().AddListener(event, EventAction([](int id, const std::any& name) {
                                                         global<Diary>().lines.push_back(std::to_string(id) + ' ' +
                                                                                         *unbox<std::string>(name));
                                                     }));
        }
    }

    UIManager& manager = UIManager::Singleton();
};

TEST_F(Windows, AWindowIsBuiltOnceAndToldOfEachStepInOrder) {
    noteEvents({998, 999, 1000, 1002, 1003, 1004});
    // The message is delivered last, after the window has been built, shown and announced.
    manager.OpenWithMsg("Plain", UILayer::HUD1, 7);
    const Ref<BaseWindow> window = manager.GetWindow("Plain");
    EXPECT_THAT(takeDiary(),
                ElementsAre("Plain init", "Plain shown", "1004 Plain", "1000 Plain", "998 Plain", "Plain message 7"));
    // The mask reaches beyond the pane's 1400: it begins 300 above it and ends at -300 + 2100 =
    // 1800, which is 400 below.
    EXPECT_EQ(window->contentPane()->child("fullMask")->boundsInRoot(), (Rect{0, -300, 768, 2100}));

    manager.Hide("Plain");
    EXPECT_FALSE(window->isShownOnScreen());
    // Opening a hidden window returns the same object moved to the new layer. It is shown again
    // without a second init, and event 998 is not repeated.
    EXPECT_EQ(manager.Open("Plain", UILayer::HUD3), window);
    EXPECT_EQ(window->parent(), manager.GetLayerRoot(UILayer::HUD3));
    EXPECT_THAT(takeDiary(),
                ElementsAre("Plain hide", "1002 Plain", "999 Plain", "Plain shown", "1004 Plain", "1000 Plain"));

    manager.Close("Plain");
    // The window is already closed, so the message leaves no line in the diary.
    manager.SendMessage("Plain", 1);
    EXPECT_FALSE(window);
    EXPECT_THAT(takeDiary(), ElementsAre("Plain hide", "1002 Plain", "Plain close", "1003 Plain"));

    // A name without a registered type gives no window and logs an error that ends with the name.
    EXPECT_FALSE(manager.Open("Plian", UILayer::HUD1));
    EXPECT_THAT(Log::takeErrors(), ElementsAre("窗口类没有注册:Plian"));
}

TEST_F(Windows, EveryKindOfAnimationEndsAlsoWhileTheGameIsPaused) {
    // A scale of 0 stops game time, so the window animations must not depend on it to finish.
    for (const float timeScale : {1.0f, 0.0f}) {
        Time::setScale(timeScale);
        for (const auto& [name, animated] : {std::pair{"Plain", false}, {"Folding", true}, {"Sliding", true}}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, timeScale));
            const Ref<BaseWindow> window = manager.Open(name, UILayer::HUD1);
            runSeconds(0.2f);
            // Drops the lines about opening, so that only a reaction to the key is left to see.
            takeDiary();
            manager.OnKeyDown(Key::Escape);
            // An animated window is still opening after 0.2 seconds and must ignore the key, which
            // leaves the diary empty. Plain is ready at once and notes it.
            EXPECT_EQ(takeDiary().empty(), animated);
            // Brings the total to 0.6 seconds, past the 0.4 of Sliding, so the pane must now be in
            // its resting place.
            runSeconds(0.4f);
            EXPECT_TRUE(manager.IsWindowOpenAnimationCmp(name));
            EXPECT_EQ(window->contentPane()->boundsInRoot(), (Rect{0, 0, 768, 1400}));

            manager.Close(name);
            runSeconds(0.2f);
            // The reference is tested first because a window without animation is already gone
            // here. An animated one is still visible but no longer counts as the top window.
            EXPECT_EQ(window && window->isShownOnScreen(), animated);
            EXPECT_EQ(manager.GetTopWindow(), "");
            // Together with the 0.2 above this makes 0.5 seconds, enough for the closing animation
            // to end and the window to be destroyed.
            runSeconds(0.3f);
            EXPECT_FALSE(window);
        }
    }
}

TEST_F(Windows, TheMaskComesFromTheLayoutAndTakesTouchesBesideTheDialog) {
    EXPECT_FALSE(manager.Open("Bare", UILayer::HUD1)->bgMask);
    BaseWindow& window = *manager.Open("Folding", UILayer::HUD1);
    runSeconds(0.6f);
    EXPECT_FLOAT_EQ(window.bgMask->alpha(), 0.6f);
    window.bgMask->onClick.add({&window, &BaseWindow::CloseSelf});
    // The frame of 300 covers the middle of the screen and keeps the tap from the mask. The tap
    // near the corner reaches the mask and closes the window.
    tap(screenSize / 2.0f);
    EXPECT_TRUE(manager.IsOpen("Folding"));
    tap({20, 20});
    EXPECT_FALSE(manager.IsOpen("Folding"));

    // The closed window is still playing its closing animation, so the name gets a new object
    // while the old reference remains valid.
    EXPECT_NE(manager.Open("Folding", UILayer::HUD1), &window);
    // Closing the old window a second time must not touch the new one that shares its name, even
    // after the old one is gone.
    window.CloseSelf();
    runSeconds(1);
    EXPECT_TRUE(manager.IsOpen("Folding"));
}

TEST_F(Windows, TheTopWindowIsTheFrontmostThatCounts) {
    manager.Open("Plain", UILayer::MainUI);
    manager.Open("Folding", UILayer::HUD1, true);
    manager.Open("Sliding", UILayer::HUD1, true);
    manager.Open("Flying", UILayer::Notice);
    manager.Open("Bare", UILayer::God);
    runSeconds(1);
    manager.Update();
    // Flying is skipped because of its flags and Bare because of its layer, which leaves Sliding
    // in front of Folding and Plain.
    EXPECT_EQ(manager.GetTopWindow(), "Sliding");
    EXPECT_EQ(manager.GetOpenWindowCount(), 5);
    // Sliding is the middle one of five, so its place counted from one is 3 from either end.
    EXPECT_EQ(manager.GetOpenWindowIndexInAllLayer("Sliding"), 3);
    EXPECT_EQ(manager.GetBackOpenWindow(UILayer::HUD1, 1), "Folding");

    takeDiary();
    noteEvents({EventID::TopWindowUpdate});
    manager.Hide("Flying");
    manager.Hide("Sliding");
    manager.ingoreFrameSystemBack = true;
    // Of these three key presses just one reaches the window as a back key.
    for (const Key key : {Key::Escape, Key::Return, Key::Escape}) manager.OnKeyDown(key);
    EXPECT_THAT(takeDiary(), ElementsAre("Flying hide", "Sliding hide", "Folding top", "Folding back"));

    // Sliding was already hidden, so it notes only its close. Plain, Flying and Bare are spared,
    // and Plain becomes the top window; two updates announce that once.
    manager.CloseAllWindow(false);
    manager.Update();
    manager.Update();
    EXPECT_THAT(takeDiary(), ElementsAre("Folding hide", "Folding close", "Sliding close", "888 Plain"));

    manager.TryUnloadPackageWithWinName("Folding");
    // The package stays loaded while the spared windows still use it, although Folding itself is
    // closed.
    EXPECT_TRUE(ui::Packages::isLoaded("Test"));
    manager.CloseAllWindow(true);
    manager.TryUnloadPackageWithWinName("Folding");
    EXPECT_FALSE(ui::Packages::isLoaded("Test"));
}

TEST_F(Windows, AChangeOfSceneClosesTheWindowsNamedForIt) {
    auto& scenes = LogicSceneManager::Singleton();
    for (const char* name : {"A", "B"}) scenes.RegisterScene<LogicSceneBase>(name);
    scenes.changeSceneCloseWindowNames = {"Plain"};
    manager.Open("Plain", UILayer::HUD1);
    // Entering the first scene closes nothing. The named window closes on the change from A to B.
    scenes.EnterScene("A");
    EXPECT_TRUE(manager.IsOpen("Plain"));
    scenes.EnterScene("B");
    EXPECT_FALSE(manager.IsOpen("Plain"));
}

TEST_F(Windows, PathsLeadToObjectsAndBack) {
    manager.Open("Plain", UILayer::HUD1);
    manager.Open("Folding", UILayer::HUD1);
    // The doubled slash is tolerated. The path built back from the cell leaves out inner, so it
    // need not equal the one used to find it.
    const ui::Widget* cell = manager.GetUIObjectByPath("Plain//inner/list/@2");
    ASSERT_TRUE(cell);
    EXPECT_EQ(manager.GetUIObjPath(*cell), "Plain/list/@2");
    EXPECT_EQ(manager.GetWindowNameByChild(*cell), "Plain");
    EXPECT_TRUE(manager.GetWindowController("Plain", "inner", "state"));
    EXPECT_TRUE(manager.GetWindowChildByPath("Folding/frame"));
    // Sliding is not open, which gives no object but is not logged as an error.
    EXPECT_FALSE(manager.GetUIObjectByPath("Sliding/any"));
    EXPECT_THAT(Log::takeErrors(), IsEmpty());

    // Three ways to fail: a child that does not exist, a step below a text, which has no children,
    // and an index that is not a number. The last message names @x, so the list was found without
    // naming inner.
    for (const char* path : {"Plain/nothing", "Plain/note/deeper", "Plain/list/@x"})
        EXPECT_FALSE(manager.GetUIObjectByPath(path));
    EXPECT_THAT(Log::takeErrors(),
                ElementsAre("不能找到ui对象,win name:Plain,:Plain/nothing  nothing",
                            HasSubstr("ret 不是组件或者loader"), "get win path error,Plain/list/@x @x"));
}

TEST_F(Windows, TheBannerStripKeepsItsHeightAndTheLanguageReachesEveryWindow) {
    // The layout stays 768 wide, so the height becomes 1170 * 768 / 540 = 1664, where the strip
    // must end. Its 106.7 units are about 75 window pixels.
    device().fitWindow(540, 1170);
    runFrames();
    const Rect strip = manager.GetLayerRoot(UILayer::God)->parent()->child("bottomNotSafeAreaGraph")->boundsInRoot();
    EXPECT_NEAR(strip.height, 106.7f, 0.1f);
    EXPECT_NEAR(strip.y + strip.height, 1664, 0.1f);

    manager.Open("Plain", UILayer::HUD1);
    takeDiary();
    manager.SetText("arabic");
    EXPECT_TRUE(ui::settings().rightToLeft);
    EXPECT_THAT(takeDiary(), ElementsAre("Plain arabic"));
}

TEST_F(Windows, HooksReachNestedButtonsAndExternalPictures) {
    manager.LoadPackage("Test");
    int keys = 0;
    // Set before the window opens, so that it runs for the three cells nested in the list. A key
    // counts only if it already has its size when the hook is called.
    manager.SetUIButtonExtension("Test", "Key", [&](ui::Button& key) { keys += key.width() == 100; });
    Handler<std::shared_ptr<Texture>> deliver;
    // Keeps the success callback instead of loading, so the test decides when the picture arrives.
    manager.SetLoaderExtensionLoadFunc([&](const std::string&, auto onSuccess, auto) { deliver = onSuccess; });
    auto& picture = *manager.Open("Plain", UILayer::HUD1)->child<ui::Panel>("Plain")->child<ui::Loader>("picture");
    EXPECT_EQ(keys, 3);

    picture.setUrl("file:portrait");
    deliver(std::make_shared<Texture>(Image(8, 4)));
    EXPECT_EQ(picture.image().naturalSize(), Vector2(8, 4));
    picture.setUrl("");
    deliver(std::make_shared<Texture>(Image(8, 4)));
    EXPECT_EQ(picture.image().naturalSize(), Vector2());
}

TEST_F(Windows, AModelStepsBackForEachWindowInFrontOfItsOwn) {
    auto& loader = *manager.Open("Plain", UILayer::HUD1)->contentPane()->child<ui::ModelLoader>("model");
    SceneObject& model = SceneObject::create("model");
    loader.SetSceneObject(&model, 0, 0, {}, 0, true, false, 2);
    runFrames();
    EXPECT_EQ(model.localPosition().z, 900 * 2.5f);
    // Each window in front adds a step of 900, here from 2250 to 3150. Flying counts for this even
    // though it is ignored when the top window is chosen.
    manager.Open("Flying", UILayer::Notice);
    runFrames();
    EXPECT_EQ(model.localPosition().z, 900 * 3.5f);
}

TEST_F(Windows, APopupGoesBelowATargetWithNoRoomAbove) {
    auto &target = make<ui::Graph>(), &popup = make<ui::Graph>();
    target.setSize({100, 50});
    target.setPosition({600, 100});
    popup.setSize({300, 200});
    PopupPlacementExtensions::ShowPopupAuto(ui::screen(), popup, target, false);
    // Above the target there is only 100 for a popup of 200, so it goes below, at 100 + 50 + 1 =
    // 151. Its x stops at 768 - 300 = 468, which keeps the right edge on the screen.
    EXPECT_EQ(popup.position(), Vector2(468, 151));
}

}  // namespace
}  // namespace ironlane
