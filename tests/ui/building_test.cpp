/*
 * Bakes layouts from YAML, builds the page and checks where its widgets stand and how controllers,
 * transitions and texts change them. show() bakes, creates "Page" and puts it on the screen, while
 * bake() alone returns the complaints, which is all that the tests of faults need. Positions are
 * in root units with y counted down from the top, on a root that starts at 768 by 1400. A new
 * window size takes effect, and transitions advance, as frames run.
 */
#include "framework/object_timers.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/scene/game_time.h"
#include "platform/ui/packages.h"
#include "platform/ui/paths.h"
#include "platform/ui/settings.h"
#include "platform/ui/shaped_text.h"
#include "ui/layout_test.h"

namespace ironlane {

// Shows a rectangle in a failed comparison as, for example, "334, 655, 100 x 50".
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

namespace {

using testing::HasSubstr;
using Building = LayoutTest;

TEST_F(Building, ChildrenFollowTheirAnchorsWhenTheScreenChanges) {
    ui::Panel& page = show(R"(components: {Page: {children: {
        middle: {size: [100, 50], y: -20},
        corner: {size: 40, right: 10, bottom: 107},
        stretched: {fill: [10, 20, 30, 40]},
        half: {w: 50%-4, h: 10, left: 0, top: 25%},
        natural: {image: pair, left: 0, top: 0},
        scaled: {image: pair, h: 60, left: 0, top: 0}}}})");
    // Without an edge to hold to, a child is centred and then shifted: (768 - 100) / 2 is 334, and
    // (1400 - 50) / 2 - 20 is 655.
    EXPECT_EQ(page.child("middle")->boundsInRoot(), (Rect{334, 655, 100, 50}));
    EXPECT_EQ(page.child("natural")->size(), Vector2(40, 20));
    // Only the height is given, so the width follows the picture's ratio of 40 to 20.
    EXPECT_EQ(page.child("scaled")->size(), Vector2(120, 60));

    // The root stays 768 units wide and grows to 1600 high, so a unit is now half a pixel. The
    // corner's y becomes 1600 - 107 - 40 = 1453, and the half's width 768 / 2 - 4 = 380.
    device().fitWindow(384, 800);
    runFrames();
    EXPECT_EQ(page.child("corner")->boundsInRoot(), (Rect{718, 1453, 40, 40}));
    EXPECT_EQ(page.child("stretched")->boundsInRoot(), (Rect{10, 20, 728, 1540}));
    EXPECT_EQ(page.child("half")->boundsInRoot(), (Rect{0, 400, 380, 10}));
    page.child("corner")->setHeight(100);
    // The child holds to the bottom edge, so growing moves its top up: 1600 - 107 - 100.
    EXPECT_EQ(page.child("corner")->y(), 1393);
}

// Page places a BigCard, which is itself a changed Card. This follows a colour parameter, an added
// child, a changed one and a removed one through both levels.
TEST_F(Building, AUseChangesAddsAndRemovesChildrenWithoutExposingTheRest) {
    ui::Panel& page = show(R"(
colors: {sea: "#0000ff"}
components:
  Card:
    params: {tone: white}
    size: 200
    children:
      frame: {children: {title: {text: card, color: $tone}, badge: {image: pair}, secret: {}}}
  BigCard: {use: Card, size: 300, children: {badge: remove}}
  Page:
    children:
      group:
        children:
          card: {use: BigCard, with: {tone: sea/0.5}, text: mine, children: {extra: {in: frame}, title: {font: 20}}}
)");
    auto* card = page.child<ui::Panel>("card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->width(), 300);
    EXPECT_EQ(card->text(), "mine");
    // "sea/0.5" is the colour sea at half opacity, handed to the title through the parameter tone.
    EXPECT_EQ(card->child<ui::Label>("title")->style().color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(card->child<ui::Label>("title")->style().size, 20);
    EXPECT_FALSE(card->child("badge"));
    // A child declared inside the card isn't found from the page, while "extra", which the page
    // adds, is, although it hangs in the card's frame.
    EXPECT_FALSE(page.child("secret"));
    ASSERT_TRUE(page.child("extra"));
    EXPECT_EQ(page.child("extra")->parent()->name(), "frame");
    EXPECT_EQ(ui::pathOf(*card->child("secret")), "Page/card/secret");
}

TEST_F(Building, PagesSwitchPropertiesAndLeaveTheGamesOwnChangesAlone) {
    // Answers with the language and the id, so that a translated text shows which of each was
    // asked for.
    ui::settings().lookUpText = [](int id, const std::string& language) { return language + std::to_string(id); };
    ui::Panel& page =
        show(R"(components: {Page: {controllers: {state: [low, high, max], have: [true, false]}, children: {
        note: {text: plain, top: 0, when: {state=high|max: {top: 50}, state=max: {textId: 7}}},
        mark: {show: [state!=low, have=true]},
        tab: {kind: button, link: state=max}}}})");
    ui::Controller& state = *page.controller("state");
    ui::Widget &note = *page.child("note"), &mark = *page.child("mark");
    EXPECT_FALSE(mark.isShown());

    note.setText("set by the game");
    state.setPage("high");
    // The page "high" says something about the top edge but nothing about the text, so only the
    // position changes and the game's text stays.
    EXPECT_EQ(note.text(), "set by the game");
    EXPECT_EQ(note.y(), 50);
    EXPECT_TRUE(mark.isShown());
    page.controller("have")->setFlag(false);
    // Both conditions in the list must hold; state is still "high" here.
    EXPECT_FALSE(mark.isShown());

    // The link sets the controller to "max", which selects the tab and gives the note its textId.
    // Translating then looks up 7.
    page.child("tab")->click();
    EXPECT_TRUE(page.child<ui::Button>("tab")->selected());
    page.translate("french");
    EXPECT_EQ(note.text(), "french7");

    state.setPage("no such page");
    // An unknown page name selects none, and each property goes back to its value in the layout.
    // The note says "plain" again, not what the game had set before.
    EXPECT_EQ(state.index(), -1);
    EXPECT_EQ(note.text(), "plain");
    EXPECT_EQ(note.y(), 0);
    EXPECT_FALSE(page.child<ui::Button>("tab")->selected());
}

// With a time scale of 0, game time stands still, yet everything here must still move.
TEST_F(Building, TransitionsAndTweensIgnoreTheTimeScaleAndTheGamesTimers) {
    Time::setScale(0);
    ui::Panel& page = show(R"(components: {Page: {
        children: {flag: {size: 10, left: 0}, coin: {size: 10, left: 0, top: 0}, bar: {kind: progress}},
        transitions: {sweep: {auto: true, loop: yoyo, flag.dx: {0: 0, 1: 600}}, fade: {alpha: {0: 1, 0.5: 0}}}}})");
    int completions = 0;
    const Action count = [&] { ++completions; };
    page.transition("fade")->play(count);
    page.child("coin")->moveTo({100, 50}, 0.5f).onComplete(count);
    page.child<ui::ProgressBar>("bar")->tweenValue(80, 0.5f);
    // The tween isn't one of the game's timers on that object, so cancelling those must not stop
    // it.
    ObjectTimers::cancel(page.child("coin"));
    runSeconds(1.25f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(page.alpha(), 0);
    EXPECT_EQ(page.child("coin")->position(), Vector2(100, 50));
    EXPECT_EQ(page.child<ui::ProgressBar>("bar")->value(), 80);
    // The sweep takes 1 second to reach 600 and then runs back. After 1.25 seconds it has returned
    // a quarter of the way, to 450.
    EXPECT_NEAR(page.child("flag")->x(), 450, 1);

    page.transition("sweep")->setPaused(true);
    runSeconds(0.2f);
    EXPECT_NEAR(page.child("flag")->x(), 450, 1);

    page.transition("fade")->play(count);
    page.child("coin")->moveTo({}, 0.1f).onComplete(count);
    // Both completions are still pending when the page goes, and neither may be called afterwards,
    // so the count stays at 2.
    page.destroyNow();
    runSeconds(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(Building, DestroyingAPageLeavesNoObjectBehind) {
    // The screen is created and settled first, so that the objects it keeps are already in the
    // count that the end is compared with.
    ui::screen();
    runFrames();
    const int before = Objects::count();
    ui::Panel& page = show(R"(components: {Cell: {kind: button, size: 50, shape: white}, Page: {children: {
        list: {list: Cell, cells: 3, scroll: y},
        holder: {loader: Cell, play: {loop: true, rotation: {0: 0, 1: 360}}}}}})");
    page.child<ui::List>("list")->clearCells();
    // The fade has 5 seconds to go and the loader's spin never ends, so both are running when the
    // page is destroyed.
    page.child<ui::List>("list")->addCell().fadeTo(0, 5);
    page.destroyNow();
    runFrames(2);
    EXPECT_EQ(Objects::count(), before);
}

TEST_F(Building, TextShrinksWrapsAndOwnsUpToWhatItCannotShow) {
    ui::Panel& page = show(R"(components: {Page: {children: {
        box: {text: Go, font: 40, size: [200, 50]},
        tall: {text: one two three four five six seven, font: 40, w: 200, h: auto},
        rich: {text: "[color=#ff0000][u]Go[/u][/color]", rich: true, font: 40, size: auto},
        plain: {text: Go, font: 40, size: auto}}}})");
    auto& box = *page.child<ui::Label>("box");
    EXPECT_EQ(box.fittedSize(), 40);
    // Each of these is too long for the box at size 40. It has to shrink until it fits, with a
    // glyph for every character in Latin, Arabic, Japanese and Korean script.
    for (const char* text : {"Watch an advert", "شاهد الإعلان لتفوز", "広告を見て獲得する", "광고 보고 받기"}) {
        box.setText(text);
        EXPECT_LT(box.fittedSize(), 40) << text;
        EXPECT_FALSE(box.overflows() || box.lacksGlyph()) << text;
    }
    box.setText(std::string(300, 'W'));
    EXPECT_TRUE(box.overflows());
    // A code point from a private use area, for which the fonts have no glyph.
    box.setText("\U0010FF00");
    EXPECT_TRUE(box.lacksGlyph());

    EXPECT_EQ(page.child<ui::Label>("tall")->fittedSize(), 40);
    // With an automatic height the text wraps and the box grows instead of the letters shrinking.
    // Seven words at a width of 200 need more than 120, three times the font size.
    EXPECT_GT(page.child("tall")->height(), 120);
    // The tags take up no room, and neither colour nor underline changes the size.
    EXPECT_EQ(page.child("rich")->size(), page.child("plain")->size());
}

TEST_F(Building, CentredLinesLeaveNoLoneWordForTheLast) {
    const auto shape = [](const char* text, float width) { return ui::ShapedText::of(text, {}, {width, 200}); };
    // There is room for five words and a little more. Plain filling would leave the sixth alone on
    // the second line, where balancing gives two lines of three.
    const float room = shape("go go go go go", 1000)->size.x + 20;
    const auto balanced = shape("go go go go go go", room);
    EXPECT_EQ(balanced->size.y, shape("go\ngo", room)->size.y);
    EXPECT_NEAR(balanced->size.x, shape("go go go", room)->size.x, 12);
}

TEST_F(Building, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{children: {a: {colour: white}}}", "unknown key \"colour\""},
        {"{children: {a: {image: pair, font: 20}}}", "\"font\" doesn't apply"},
        {"{children: {a: {shape: mauve}}}", "unknown colour"},
        {"{children: {a: {left: 0, right: 0, w: 5}}}", "both of its edges"},
        {"{children: {a: {use: Page}}}", "contains itself"},
        {"{children: {a: {text: $word}}}", "unknown parameter"},
        {"{children: {a: {show: state=on}}}", "no controller \"state\""},
        {"{controllers: {state: [on]}, children: {a: {show: state=of}}}", "no page \"of\""},
        {"{transitions: {go: {a.dx: {0: 0}}}}", "no child \"a\""},
        {"{bind: [okBtn]}", "no child \"okBtn\""},
        // Only the reward cells and the race's rank and mileage call their "title" `titleTxt`.
        {"{bind: [titleTxt], children: {title: {text: a}}}", "no child \"titleTxt\""},
        {"{bind: [okBtn], children: {okBtn: {text: OK}}}", "must be a Button"},
        {"{bind: [stateCtr]}", "no controller \"state\""},
        {"{bind: [tips], children: {tips: {}}}", "has a \"bind\""},
        {"{lookups: [okBtn], controllers: {ok: [a]}, transitions: {okay: {}}}", "looks up \"okBtn\""},
        {"{lookups: [a/b], children: {a: {}, b: {}}}", "looks up \"a/b\""},
        {"{children: {a: {lookups: [b]}}}", "only a component"},
    };
    for (const auto& [page, message] : cases) {
        // "Page" stands on the second line of the source, so each fault must be reported there.
        EXPECT_THAT(bake(std::string("components:\n  Page: ") + page),
                    testing::AllOf(HasSubstr("test.yaml:2:"), HasSubstr(message)));
    }
}

// The slash leads into the placed Key. In the table of faults above, "a/b" fails because a and b
// are neighbours.
TEST_F(Building, ALookupFindsAChildInsideAPlacedComponent) {
    EXPECT_EQ(bake("components:\n  Key: {children: {icon: {}}}\n"
                   "  Page: {lookups: [key/icon], children: {key: {use: Key}}}"),
              "");
}

TEST_F(Building, ABindingHeaderLastsAsLongAsItsDeclaration) {
    const std::string header = dataDir + "/generated/screens/bindings/test_host_hp_collect.h";
    ASSERT_EQ(bake("components: {HostHP: {bind: [titleTxt], children: {titleTxt: {text: a}}}}"), "");
    EXPECT_THAT(Files::read(header).value_or(""), HasSubstr("titleTxt(view.child<ui::Label>(\"titleTxt\"))"));
    // Baking the component again without its "bind" must delete the header that the first bake
    // wrote.
    ASSERT_EQ(bake("components: {HostHP: {}}"), "");
    EXPECT_FALSE(Files::exists(header));
}

TEST_F(Building, MissingAndDamagedItemsAreReported) {
    ASSERT_EQ(bake("components: {Page: {}}"), "");
    Files::write(dataDir + "/assets/UI/Test/Page.layout", "damaged");
    EXPECT_FALSE(ui::Packages::load("UI/Nothing"));
    // The package loads although its layout is damaged, which only comes out when the component is
    // created. The three errors are the missing package, the damaged Page and the unknown Other.
    EXPECT_TRUE(ui::Packages::load("UI/Test"));
    EXPECT_FALSE(ui::Packages::create("Test/Page"));
    EXPECT_FALSE(ui::Packages::create("Test/Other"));
    EXPECT_THAT(Log::takeErrors(), testing::SizeIs(3));
}

}  // namespace
}  // namespace ironlane
