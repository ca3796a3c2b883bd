/*
 * Checks which widget a touch reaches and what buttons, modals, lists, inputs and combo boxes make
 * of it. A test shows a small layout, drives it with simulated presses, moves and lifts, then
 * compares recorded callbacks, hit-test results or scroll offsets with what it expects. Points are
 * given in root coordinates, often taken from a widget through centreInRoot() or localToRoot().
 * Order and time matter: a click needs its press and lift in sequence, and coasting or springing
 * back shows only after frames have run.
 */
#include "platform/input/input.h"
#include "platform/ui/paths.h"
#include "platform/ui/settings.h"
#include "ui/layout_test.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using Touching = LayoutTest;

// The glow is larger than the button and listed after it; its touch: false is what keeps the
// button reachable.
constexpr const char* buttonPage = R"(components: {Page: {children: {
    ok: {kind: button, size: 200, children: {title: {text: OK}}},
    glow: {image: pair, size: 400, touch: false}}}})";

// Cells of 100 with gaps of 10 start 110 apart, so 30 of them make 30 * 110 - 10 = 3290 of content
// behind a view of 500.
constexpr const char* listPage = R"(components: {
    Cell: {kind: button, h: 100, children: {title: {text: ""}}},
    Page: {children: {list: {list: Cell, scroll: y, gap: 10, top: 0, h: 500}}}})";

TEST_F(Touching, AClickIsCapturedThenBubblesAndSounds) {
    ui::Panel& page = show(buttonPage);
    auto& ok = *page.child<ui::Button>("ok");
    std::vector<std::string> heard;
    // The returned handler takes any arguments, so one helper fits events with different
    // signatures. It copies the word but refers to heard, which must outlive the handlers.
    const auto note = [&](std::string what) { return [&heard, what](auto...) { heard.push_back(what); }; };
    page.onTouchCapture.add(note("capture"));
    ok.onTouchBegin.add(note("begin"));
    ok.onClick.add(note("click"));
    page.onClick.add(note("page"));
    ui::settings().playButtonSound = note("sound");

    press(ok.centreInRoot());
    EXPECT_EQ(ok.controller("button")->page(), "down");
    EXPECT_TRUE(ui::screen().isTouchOverUi());
    lift();
    EXPECT_EQ(ok.controller("button")->page(), "up");
    // Capture reaches the page before the button hears of the press. The sound comes before the
    // click handlers, and the page hears the click last.
    EXPECT_THAT(heard, ElementsAre("capture", "begin", "sound", "click", "page"));
}

TEST_F(Touching, OnlyAButtonThatIsStillThereToBeClickedIsClicked) {
    ui::Panel& page = show(buttonPage);
    auto& ok = *page.child<ui::Button>("ok");
    // Taken before the button is scaled and rotated, and reused after the page is destroyed, when
    // the button can no longer be asked.
    const Vector2 centre = ok.centreInRoot();
    int clicks = 0;
    ok.onClick.add([&] { ++clicks; });

    press({5, 5});
    EXPECT_FALSE(ui::screen().isTouchOverUi());
    press(centre);
    runFrames(2);
    // The button reaches 100 from its centre, so a move of 300 ends well outside it and the lift
    // must not click.
    move(centre + Vector2(300, 0));
    lift();
    press(centre);
    // Disabling between press and lift cancels the click, even though the finger has not moved.
    ok.setEnabled(false);
    lift();
    ok.setEnabled(true);
    EXPECT_EQ(clicks, 0);

    // Scaled and turned, the button is a diamond with half sides of 200 and corners about 283 from
    // the centre. The offset (190, 190) lies 269 out along a side's normal, beyond 200, so it
    // misses although the bounding box contains it. The offset (270, 0) is 191 along both local
    // axes, so it hits.
    ok.setScale(2);
    ok.setRotation(45);
    // Destroys the page from inside the button's own click. The later tap at the centre must find
    // nothing, or clicks would reach 2.
    ok.onClick.add([&] { page.destroyNow(); });
    tap(centre + Vector2(190, 190));
    EXPECT_EQ(clicks, 0);
    tap(centre + Vector2(270, 0));
    tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touching, AModalTakesEveryTouchAndWorksWhileTheGameIsSuspended) {
    ui::Widget& ok = *show(buttonPage).child("ok");
    std::vector<std::string> clicked;
    ok.onClick.add([&] { clicked.push_back("game"); });
    auto& modal = make<ui::Panel>();
    modal.onClick.add([&] { clicked.push_back("modal"); });
    ui::screen().showModal(modal);
    Engine::setSuspended(true);
    // Aims at the button, but the modal receives the click, even while suspended.
    tap(ok);
    modal.destroyNow();
    // With the modal gone the game's button is under the finger again, yet suspension keeps it
    // from being clicked, so this tap adds no entry.
    tap(ok);
    Engine::setSuspended(false);
    tap(ok);
    EXPECT_THAT(clicked, ElementsAre("modal", "game"));
}

TEST_F(Touching, AHoleLetsTouchesThrough) {
    ui::Panel& page = show(R"(components: {Page: {children: {
        ok: {kind: button},
        cover: {hole: gap, children: {dim: {shape: black}, gap: {shape: white, size: 100}}}}}})");
    // The gap of 100 reaches 50 from the centre. The centre itself falls through to the button,
    // while 60 further along both axes lands on the dim cover.
    EXPECT_EQ(ui::screen().hitTest(screenSize / 2.0f), page.child("ok"));
    EXPECT_EQ(ui::screen().hitTest(screenSize / 2.0f + 60.0f), page.child("dim"));
}

TEST_F(Touching, WhatIsDrawnStopsATouchUnlessItsLayoutLetsTouchesThrough) {
    ui::Panel& page = show(R"(components: {Page: {children: {
        picture: {image: pair, size: 100, left: 0, top: 0},
        words: {text: Coins, size: 100, left: 200, top: 0},
        noWords: {text: "", size: 100, left: 400, top: 0},
        faded: {image: pair, size: 100, alpha: 0, left: 0, top: 200},
        throughPicture: {image: pair, size: 100, touch: false, left: 200, top: 200},
        throughGroup: {size: 100, left: 400, top: 200, touch: false, children: {words: {text: Coins, fill: 0}}},
        group: {size: 100, left: 0, top: 400, children: {words: {text: Coins, size: 50, left: 0, top: 0}}}}}})");
    const std::pair<const char*, const char*> cases[]{
        {"picture", "picture"},      {"words", "words"},        {"noWords", nullptr},    {"faded", nullptr},
        {"throughPicture", nullptr}, {"throughGroup", nullptr}, {"group", "group/words"}};
    // Each probe lies 10 inside the widget's corner. The group case expects the nested words as
    // the hit, and a touch: false on a group also covers its children.
    for (const auto& [name, stoppedBy] : cases) {
        const ui::Widget* hit = ui::screen().hitTest(page.child(name)->localToRoot({10, 10}));
        EXPECT_EQ(hit, stoppedBy ? ui::findByPath(page, stoppedBy) : nullptr) << name;
    }
    // Inside the group's 100 but outside the words' 50, so nothing drawn is there: a plain group
    // does not stop a touch by itself.
    EXPECT_EQ(ui::screen().hitTest(page.child("group")->localToRoot({80, 80})), nullptr);
}

TEST_F(Touching, ADragScrollsCoastsAndSpringsBackWithoutClicking) {
    auto& list = *show(listPage).child<ui::List>("list");
    int clicks = 0;
    for (int index = 0; index < 30; ++index) list.addCell().onClick.add([&] { ++clicks; });
    // Makes ten moves of the given step, so the finger travels 10 * step in all, and leaves it
    // down so that the caller can check the offset before lifting.
    const auto swipe = [&](float from, float step) {
        press({300, from});
        for (int frame = 1; frame <= 10; ++frame) move({300, from + step * static_cast<float>(frame)});
    };

    // Dragging down at the start of the list pulls it past its beginning, which gives a negative
    // offset until the release lets it spring back to exactly 0.
    swipe(50, 20);
    EXPECT_LT(list.scroller()->offset(), 0);
    lift();
    runSeconds(1);
    EXPECT_EQ(list.scroller()->offset(), 0);

    // Ten steps of -20 move the content by 200, one to one with the finger. After the lift the
    // list coasts on past 400.
    swipe(450, -20);
    EXPECT_NEAR(list.scroller()->offset(), 200, 0.1f);
    lift();
    runSeconds(2);
    EXPECT_GT(list.scroller()->offset(), 400);
    EXPECT_EQ(clicks, 0);

    // The last cell is outside the view, so no touch can find it until it is scrolled in.
    EXPECT_EQ(ui::screen().hitTest(list.cell(29)->centreInRoot()), nullptr);
    ui::scrollIntoView(*list.cell(29));
    tap(*list.cell(29));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.selectedIndex(), 29);
    EXPECT_EQ(ui::pathOf(*list.cell(29)->child("title")), "Page/list/@29/title");
    EXPECT_EQ(ui::findByPath(ui::screen().root(), "Page/list/@29/title"), list.cell(29)->child("title"));
    // Without a name the path below would not name a cell, and the check would prove nothing.
    ASSERT_FALSE(list.cell(0)->name().empty());
    EXPECT_EQ(ui::findByPath(ui::screen().root(), "Page/" + list.cell(0)->name()), nullptr);  // The list is a level.

    // An empty list has nothing to scroll, so the offset left by the last cell must return to 0.
    list.clearCells();
    runFrames();
    EXPECT_EQ(list.scroller()->offset(), 0);
}

TEST_F(Touching, TouchingACoastingListStopsItAndClicksNothing) {
    auto& list = *show(listPage).child<ui::List>("list");
    int clicks = 0;
    for (int index = 0; index < 30; ++index) list.addCell().onClick.add([&] { ++clicks; });
    press({300, 450});
    for (const float y : {400, 350, 300}) move({300, y});
    lift();
    runFrames(3);
    // The centre follows the scrolling. Cell 5 is centred 600 into the content, beyond the view of
    // 500 at rest, but the drag of 150 has already brought it to 450 or nearer.
    press(list.cell(5)->centreInRoot());
    const float caughtAt = list.scroller()->offset();
    lift();
    runSeconds(1);
    // The press must end the coasting for good: the offset is the same a second after the lift.
    EXPECT_EQ(list.scroller()->offset(), caughtAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touching, AVirtualListRendersOnlyWhatComesIntoView) {
    auto& list = *show(listPage).child<ui::List>("list");
    std::vector<int> rendered;
    const auto render = [&](int index, ui::Panel& cell) {
        rendered.push_back(index);
        cell.setText(std::to_string(index));
    };
    // Even items are 90 high and odd ones 190, so with gaps items 0 to 4 start at 0, 100, 300, 400
    // and 600. The view of 500 needs the first four. Each pair takes 300, and the last gap is not
    // counted.
    list.setVirtual(1000, render, [](int index) { return index % 2 ? 190.0f : 90.0f; });
    EXPECT_THAT(rendered, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(list.scroller()->contentLength(), 500 * 300 - 10);

    const int objects = Objects::count();
    rendered.clear();
    // Item 500 becomes the first cell and the next one starts at 90 + 10 = 100. The unchanged
    // object count shows that cells are reused, not created.
    list.scrollToItem(500, false, true);
    EXPECT_THAT(rendered, ElementsAre(500, 501, 502, 503));
    EXPECT_EQ(list.cell(0)->text(), "500");
    EXPECT_EQ(list.cell(1)->positionIn(list).y, 100);
    EXPECT_EQ(Objects::count(), objects);
}

TEST_F(Touching, AFittedGridPushesDownWhatFollowsItAndReusesItsCells) {
    ui::Panel& page = show(R"(components: {Cell: {size: 100}, Page: {flow: column, children: {
        grid: {list: Cell, flow: grid, gap: 10, size: [320, 10]},
        footer: {h: 50}}}})");
    auto& grid = *page.child<ui::List>("grid");
    // Kept as a reference so that its address can show that clearCells() holds on to the cell and
    // addCell() hands it out again.
    const ui::Panel& first = grid.addCell();
    grid.clearCells();
    for (int index = 0; index < 4; ++index) grid.addCell();
    grid.fitToCells();
    EXPECT_EQ(grid.cell(0), &first);
    // Three cells and two gaps fill the width of 320. The fourth cell sits alone in the middle of
    // its row, at (320 - 100) / 2 = 110, and two rows with a gap push the footer to 210.
    EXPECT_EQ(grid.cell(2)->position(), Vector2(220, 0));
    EXPECT_EQ(grid.cell(3)->position(), Vector2(110, 110));
    EXPECT_EQ(page.child("footer")->y(), 210);
}

TEST_F(Touching, InputsAndComboBoxesTakeWhatThePlayerEnters) {
    ui::Panel& page = show(R"(components: {Page: {children: {
        level: {input: "", digits: true, maxLength: 3, top: 0},
        theme: {kind: combo, size: [300, 90], top: 100, children: {title: {text: ""}}}}}})");
    tap(*page.child("level"));
    // The letter is dropped without using up length, so three digits give 123 and Backspace leaves
    // 12.
    Input::type("1a2345");
    runFrames();
    Input::setKey(Key::Backspace, true);
    runFrames();
    EXPECT_EQ(page.child("level")->text(), "12");

    auto& theme = *page.child<ui::ComboBox>("theme");
    int changes = 0;
    // Added before the items are set, so the final count of 1 shows that neither filling the box
    // nor dismissing its list counts as a change.
    theme.onChanged.add([&] { ++changes; });
    theme.setItems({"city", "desert", "snow"});
    tap(theme);
    // The combo box has taken the focus. The level field still has room for a third digit, so a 9
    // that reached it would show in the last check.
    Input::type("9");
    // The open list hangs under the root, not under the combo box, so it is looked up from there.
    tap(*ui::findByPath(ui::screen().root(), "dropDown/snow"));
    EXPECT_EQ(theme.text(), "snow");
    tap(theme);
    // A tap away from the box and its list closes the list and keeps the choice.
    tap({5, 1300});
    EXPECT_FALSE(ui::screen().root().child("dropDown"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(page.child("level")->text(), "12");
}

}  // namespace
}  // namespace ironlane
