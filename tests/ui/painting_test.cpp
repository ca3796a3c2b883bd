/*
 * Draws pages into an offscreen display and checks single pixels of the capture, along with the
 * number of draws and the rows that were covered, copied or skipped. draw() runs a whole engine
 * frame and keeps its picture, and seen() reads from that picture, so a change to a widget shows
 * only after the next draw(). Covered rows are counted from the bottom of the screen, while the
 * picture's rows start at the top.
 */
#include <GLES3/gl3.h>

#include "framework/ui/frosted_glass_component.h"
#include "framework/ui/rich_text_emoji_extensions.h"
#include "platform/device/files.h"
#include "platform/render/display.h"
#include "platform/render/scene_drawing.h"
#include "platform/scene/globals.h"
#include "platform/ui/atlas.h"
#include "platform/ui/packages.h"
#include "platform/ui/painter.h"
#include "platform/ui/settings.h"
#include "support/drawing_test.h"
#include "ui/layout_test.h"

namespace ironlane {
namespace {

constexpr Color blue{0, 0, 1, 1};

class Painting : public LayoutTest {
protected:
    // ASSERT_EQ can't be used in a constructor, so the display is opened here. The test body
    // doesn't run if that fails.
    void SetUp() override { ASSERT_EQ(Display::open(Display::Mode::Offscreen), ""); }

    /// Shows those children on black.
    ui::Panel& showOnBlack(const std::string& children, const std::string& otherComponents = "") const {
        return show("components: {" + otherComponents + " Page: {shape: black, children: {" + children + "}}}");
    }

    void draw() {
        Engine::runFrame(0.01f, true);
        picture = Display::capture();
    }

    /// At those fractions of the widget's size.
    Color seen(const ui::Widget* widget, float x, float y) const {
        // The widget's own rotation is taken into account, and fractions outside 0 to 1 give
        // points beside it.
        const Vector2 point = widget->localToRoot(widget->size() * Vector2(x, y));
        return picture.at(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Image picture;
};

TEST_F(Painting, ShapesImagesCutsAndClipsShareOneDraw) {
    ui::Panel& page = showOnBlack(R"(
        round: {shape: ["#ff0000", "#0000ff"], radius: 50, border: 6, size: [100, 400], left: 0, top: 0},
        flipped: {image: pair, flip: x, w: 200, left: 200, top: 0},
        faded: {image: pair, grey: true, w: 200, left: 450, top: 0},
        quarter: {shape: white, cut: clockwise, amount: 0.25, size: 200, left: 200, top: 200},
        most: {shape: white, cut: anticlockwise, amount: 0.75, size: 200, left: 450, top: 200},
        window: {clip: true, rotation: 30, size: 100, children: {big: {shape: white, size: 300}}},
        cover: {hole: gap, size: 300, bottom: 0, children: {dim: {shape: white}, gap: {size: 200, radius: 100}}},
        word: {text: Go, top: 450})");
    draw();
    const std::tuple<const char*, float, float, Color> cases[] = {
        {"round", 0.05f, 0.01f, Colors::black},    {"round", 0.03f, 0.5f, Colors::white},
        {"round", 0.5f, 0.5f, {0.5f, 0, 0.5f, 1}}, {"flipped", 0.2f, 0.5f, blue},
        {"faded", 0.2f, 0.5f, Color(0.27f)},       {"quarter", 0.9f, 0.1f, Colors::white},
        {"quarter", 0.9f, 0.6f, Colors::black},    {"most", 0.9f, 0.1f, Colors::black},
        {"most", 0.9f, 0.6f, Colors::white},       {"window", 0.95f, 0.95f, Colors::white},
        {"window", 1.05f, 0.5f, Colors::black},    {"gap", 0.5f, 0.1f, Colors::black},
        {"gap", 0.05f, 0.05f, Colors::white},
    };
    // The cuts start at the top. A quarter clockwise fills the upper right, and three quarters
    // anticlockwise leave just that part empty. In the round shape, (0.05, 0.01) is the point (5,
    // 4), outside its rounded corner. The window's clip turns with it, and the gap is a circle, so
    // the corners of its square stay white.
    for (const auto& [name, x, y, color] : cases) EXPECT_THAT(seen(page.child(name), x, y), IsColor(color)) << name;
    // Fills, pictures, clips and text must not break the batch, so the whole page goes out in one
    // draw call.
    EXPECT_EQ(Display::counters().draws, 1);
}

TEST_F(Painting, AnOpaqueStripAcrossAnEdgeKeepsTheCamerasOffItsRows) {
    ui::Panel& page =
        showOnBlack("strip: {shape: black, bottom: 0, h: 100}, side: {shape: black, top: 0, h: 50, w: 300}");
    auto* strip = page.child<ui::Graph>("strip");
    auto* side = page.child<ui::Graph>("side");
    ui::screen().hideSceneUnder(*strip);
    // This one is opaque but only 300 wide, so the cameras still show beside it and its rows don't
    // count.
    ui::screen().hideSceneUnder(*side);
    draw();
    // A soft edge may blend with the rows above.
    EXPECT_EQ(coveredRows(), glm::ivec2(0, 98));

    // Transparency, rotation and hiding each end the cover. The one before is undone first, so
    // that each is tested by itself.
    strip->setAlpha(0.5f);
    draw();
    EXPECT_EQ(coveredRows(), glm::ivec2(0, 0));
    strip->setAlpha(1);
    strip->setRotation(10);
    draw();
    EXPECT_EQ(coveredRows(), glm::ivec2(0, 0));
    strip->setRotation(0);
    strip->setVisible(false);
    draw();
    EXPECT_EQ(coveredRows(), glm::ivec2(0, 0));
}

TEST_F(Painting, AnOpaquePictureFillingAPanelAcrossTheBottomCoversItsRows) {
    // Half transparent, so the scene would show through a panel filled with it.
    Image faint(8, 8);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) faint.set(x, y, {1, 1, 1, 0.5f});
    }
    faint.savePng(dataDir + "/assets/images/faint.png");
    ui::Panel& page = showOnBlack(R"(
        dock: {image: pair, fit: stretch, left: 0, right: 0, bottom: 0, h: 200, children: {tab: {shape: white, size: 50}}},
        glassy: {image: faint, fit: stretch, left: 0, right: 0, bottom: 0, h: 300, children: {tab: {shape: white}}},
        kept: {image: pair, left: 0, right: 0, bottom: 0, h: 400})");
    // The dock's picture fills its 200 rows, less 2 at the soft edge. The glassy one can be seen
    // through, and the kept one isn't stretched over its panel, so neither covers a row.
    const std::pair<const char*, int> cases[] = {{"dock", 198}, {"glassy", 0}, {"kept", 0}};
    for (const auto& [name, rows] : cases) {
        ui::screen().hideSceneUnder(*page.child(name));
        draw();
        EXPECT_EQ(coveredRows().y, rows) << name;
        // Hidden again, so that the next case is measured without it.
        page.child(name)->setVisible(false);
    }
}

TEST_F(Painting, RowsThatSomethingDrawnLaterHidesAreLeftUnpainted) {
    ui::Panel& page = showOnBlack("");
    draw();
    Display::bindScreen();
    // Blue marks the rows that the painter leaves alone, as the page itself is black.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The pair is the number of rows to leave out at the top and at the bottom. On a screen 1400
    // high, rows 10 to 1299 are painted.
    global<ui::Painter>().drawRoot(page, 1, {10, 100});
    picture = Display::capture();
    const int bottom = picture.height - 1;
    const std::pair<int, Color> rows[] = {
        {0, blue}, {9, blue}, {10, Colors::black}, {bottom - 100, Colors::black}, {bottom - 99, blue}, {bottom, blue}};
    for (const auto& [row, color] : rows) EXPECT_THAT(picture.at(300, row), IsColor(color)) << row;
}

TEST_F(Painting, AStripInAWindowHidesNothingThatTheWindowDrawsOverIt) {
    ui::Panel& page = showOnBlack("strip: {shape: black, bottom: 0, h: 100}, over: {shape: white, bottom: 0, h: 50}");
    ui::screen().hideSceneUnder(*page.child<ui::Graph>("strip"));
    draw();
    // The strip keeps its 98 rows although a later white widget lies on half of them. Only the
    // cameras are kept off, and the widget is still painted.
    EXPECT_EQ(coveredRows(), glm::ivec2(0, 98));
    EXPECT_THAT(seen(page.child("over"), 0.5f, 0.5f), IsColor(Colors::white));
}

TEST_F(Painting, RowsUnderAStillStripAreLeftAsTheyWereUntilSomethingInThemChanges) {
    ui::Panel& page = showOnBlack(R"(
        strip: {shape: "#00ff00", bottom: 0, h: 100},
        mark: {shape: white, size: 40, left: 10, bottom: 30},
        above: {shape: white, size: 40, left: 10, bottom: 200})");
    // The mark lies within the strip's rows, and the other square starts 200 above the bottom,
    // well clear of them.
    ui::screen().hideSceneUnder(*page.child<ui::Graph>("strip"));
    auto* mark = page.child<ui::Graph>("mark");
    auto* above = page.child<ui::Graph>("above");
    const auto& painter = global<ui::Painter>();
    const std::array frames{
        // A still strip is copied from the second frame that shows it the same.
        std::tuple{"first", Colors::white, Colors::white, false},
        std::tuple{"unchanged", Colors::white, Colors::white, false},
        std::tuple{"still", Colors::white, Colors::white, true},
        std::tuple{"above changed", Colors::white, blue, true},
        std::tuple{"mark changed", blue, blue, false},
        std::tuple{"mark unchanged", blue, blue, false},
        std::tuple{"mark still", blue, blue, true},
    };
    // A change inside the rows means painting them again for two frames before copying resumes in
    // the third. A change above them doesn't interrupt the copying.
    for (const auto& [name, markColor, aboveColor, copied] : frames) {
        mark->setColor(markColor);
        above->setColor(aboveColor);
        draw();
        // Copied rows must look the same as painted ones, so the colours are checked in each frame
        // whichever way it was made.
        EXPECT_EQ(painter.rowsLeftAsTheyWere(), copied ? glm::ivec2(0, 98) : glm::ivec2()) << name;
        EXPECT_THAT(seen(mark, 0.5f, 0.5f), IsColor(markColor)) << name;
        EXPECT_THAT(seen(page.child("strip"), 0.9f, 0.5f), IsColor(Color{0, 1, 0, 1})) << name;
        EXPECT_THAT(seen(above, 0.5f, 0.5f), IsColor(aboveColor)) << name;
    }
}

TEST_F(Painting, PaintingAheadStopsAtTheEndOfItsShareAndGoesOnFromThere) {
    ui::Panel& page =
        showOnBlack("a: {text: One, h: 60}, b: {text: Two, h: 60, y: 100}, c: {text: Three, h: 60, y: 200}");
    // With no time at all, each pass paints one picture more.
    int passes = 1;
    while (!global<ui::Painter>().prepare(page, 1, std::chrono::milliseconds(0)) && passes < 10) ++passes;
    // The count starts at 1 and grows with each call that reports unfinished work, so it equals
    // the number of calls made. The limit of 10 keeps a painter that never finishes from hanging
    // the test.
    EXPECT_EQ(passes, 4);  // the black page and three texts
    // Nothing is left to paint, so even a call without any time reports that it is done.
    EXPECT_TRUE(global<ui::Painter>().prepare(page, 1, std::chrono::milliseconds(0)));
}

TEST_F(Painting, TextsSurviveTheAtlasFillingUpInMidFrame) {
    ui::Panel& page = showOnBlack("steady: {text: Steady, font: 90, top: 0}, counter: {text: '', font: 220}");
    // The top 130 rows of the picture, 768 pixels wide with 4 bytes each. The counter in the
    // middle of the screen stays below them.
    const auto steadyRows = [&] { return std::vector(picture.pixels.begin(), picture.pixels.begin() + 768 * 4 * 130); };
    draw();
    const auto before = steadyRows();
    // Values between black and white show that the text is there with its soft edges, so the exact
    // comparison below has something to compare.
    ASSERT_TRUE(std::ranges::any_of(before, [](int byte) { return byte > 100 && byte < 200; }));
    for (int count = 0; count < 20; ++count) {
        // Each new number is another large picture for the atlas. When it has to start afresh
        // within a frame, the steady text must come out the same to the byte.
        page.child<ui::Label>("counter")->setNumber(88800 + count);
        draw();
        ASSERT_TRUE(steadyRows() == before) << count;
    }
}

TEST(Atlas, PutsASpriteOnATallerShelfRatherThanStartAfresh) {
    int flushes = 0, paints = 0;
    ui::Atlas atlas([&] { ++flushes; });
    const auto ask = [&](const std::string& key, int width, int height) {
        return atlas.sprite(ui::Atlas::Section::Pictures, key, width, height, [&](auto*) { ++paints; }).uv;
    };
    // Three shelves of tall pictures leave too few rows for a shelf of middle height.
    const Rect first = ask("tall 0", 1000, 398);
    // Six pictures on three shelves make two to a shelf, with some width left over at the end for
    // a narrow one.
    for (int index = 1; index < 6; ++index) ask(fmt::format("tall {}", index), 1000, 398);
    ask("middle", 20, 248);
    EXPECT_EQ(flushes, 0);
    EXPECT_EQ(ask("tall 0", 1000, 398), first);
    // Six tall pictures and the middle one. Asking for "tall 0" again found it where it was and
    // painted nothing.
    EXPECT_EQ(paints, 7);
}

TEST_F(Painting, BracketsFaceTheirContentInArabic) {
    ui::settings().rightToLeft = true;
    auto& label = *showOnBlack("word: {text: '(فوز)', font: 200, stroke: 0, size: auto}").child("word");
    draw();
    // A bracket that opens to the right reaches further left at its waist than near its top.
    const auto firstInk = [&](float y) {
        // Walks from the left edge in steps of 0.002 of the width to the first bright pixel, and
        // gives about 1 when there is none.
        float x = 0;
        while (x < 1 && seen(&label, x, y).r < 0.5f) x += 0.002f;
        return x;
    };
    // In text that runs from right to left, the closing bracket stands leftmost and is mirrored,
    // so it has to curve like an opening one.
    EXPECT_LT(firstInk(0.55f), firstInk(0.2f));
}

TEST_F(Painting, GlassBlursWhatIsBehindItAndATopmostWidgetCoversLaterOnes) {
    // The creator has to be known before show() builds the page that uses the Pane.
    ui::Packages::setCreator("Test/Pane", []() -> ui::Panel& { return make<FrostedGlassComponent>(); });
    ui::Panel& page = showOnBlack(R"(
        strip: {shape: "#ff0000", size: 50, left: 0, top: 0},
        half: {shape: white, w: 50%, h: 50%, left: 0, top: 0},
        pane: {use: Pane, size: 200, y: -300})",
                                  "Pane: {children: {mask: {shape: clear}}},");
    // The white half is declared later and covers the same corner, so the strip stays red only if
    // it is drawn last.
    page.child("strip")->setEffect(ui::Effect::Topmost);
    draw();
    EXPECT_THAT(seen(page.child("strip"), 0.5f, 0.5f), IsColor(Colors::red));
    EXPECT_THAT(seen(page.child("pane"), 0.1f, 0.5f), IsColor(Colors::white));
    // The pane spans x from 284 to 484 and the white ends at 384, in its very middle. The blur
    // turns that edge into a grey of about a half.
    EXPECT_NEAR(seen(page.child("pane"), 0.5f, 0.5f).r, 0.5f, 0.2f);
    // This point lies just above the pane, where the edge is still sharp and column 384 is already
    // black.
    EXPECT_THAT(seen(page.child("pane"), 0.5f, -0.1f), IsColor(Colors::black));
}

TEST_F(Painting, AModelShowsAtItsLoadersPivotAndEndsWithIt) {
    struct Stage : DrawingTest {
        using DrawingTest::addSquare;
    };
    auto& loader =
        *showOnBlack("loader: {model: true, size: 200, left: 100, top: 100}").child<ui::ModelLoader>("loader");
    const Ref<SceneObject> first = SceneObject::create("first"), model = SceneObject::create("model");
    Stage::addSquare({0, 0.5f, 0}, 1, Colors::green).object().setParent(model);
    // Giving the loader another object destroys the one before, which empties the reference to it.
    // Giving it the same object again must keep that object and only change its scale.
    loader.SetSceneObject(first, 1);
    loader.SetSceneObject(model, 1);
    loader.SetSceneObject(model, 5);
    EXPECT_FALSE(first);
    EXPECT_EQ(model->localScale(), Vector3(95));
    draw();
    // The square's lower edge lies at the model's origin, which is placed at the middle of the
    // loader. It therefore shows above the middle and not below it.
    EXPECT_THAT(seen(&loader, 0.5f, 0.3f), IsColor(Colors::green));
    EXPECT_THAT(seen(&loader, 0.5f, 0.6f), IsColor(Colors::black));
    // The loader owns the model and takes it along when it is destroyed.
    loader.destroyNow();
    EXPECT_FALSE(model);
}

TEST_F(Painting, AnEmojiTagIsDrawnAsItsImage) {
    using namespace RichTextEmojiExtensions;
    // Emoji 3 is the character U+1F603, and its picture is named after that code point. The
    // two-coloured test picture takes its place, so a point on the right side must be blue.
    Files::write(Assets::fullPath("images/1f603.png"), Assets::read("images/pair.png").value());
    auto& label = *showOnBlack("chat: {text: '[emoji=3]', rich: true, font: 100, size: auto}").child<ui::Label>("chat");
    RegisterEmojiTagHandler();
    // The tag handler is registered and the label enabled before the draw, which then shows the
    // picture in place of the tag.
    EnableEmojis(label);
    draw();
    EXPECT_THAT(seen(&label, 0.8f, 0.5f), IsColor(blue));

    EXPECT_EQ(GetEmojiString(3), "\U0001F603");
    // Spaces between emojis are allowed, but an exclamation mark is enough to make it ordinary
    // text.
    EXPECT_TRUE(IsAllEmoji("\U0001F603 \U0001F64F"));
    EXPECT_FALSE(IsAllEmoji("\U0001F603!"));
    // Digits and punctuation give nothing to translate, while a single Chinese character does.
    EXPECT_FALSE(HasTranslatableText("\U0001F603 100!"));
    EXPECT_TRUE(HasTranslatableText("\U0001F603好"));
}

}  // namespace
}  // namespace ironlane
