/*
 * Opens the game's windows one after another through the gallery and checks what a player would
 * see of them. The base fixture picks a small screen, and the two fixtures derived from it change
 * the language or the screen size. Both set their option before they call driver(), so that the
 * tour runs with it. One test proves that a window draws something, the others look for faults in
 * it and expect none.
 */
#include "gallery/gallery.h"

#include <set>

#include "framework/ui/ui_manager.h"
#include "gallery/faults.h"
#include "platform/render/display.h"
#include "play/play_test.h"

namespace ironlane {
namespace {

class EveryWindow : public PlayTest {
protected:
    /// On the shortest screen, where the least room is.
    EveryWindow() {
        options.width = 180;
        options.height = 320;
    }

    static std::vector<std::uint8_t> drawnPixels() {
        Engine::draw();
        return Display::capture().pixels;
    }
};

TEST_F(EveryWindow, IsRegisteredAndDrawn) {
    driver();
    ASSERT_EQ(Display::open(Display::Mode::Offscreen), "");
    std::set<std::string> drawn;
    // The screen is captured with the window shown and then hidden. A window counts as drawn only
    // if hiding it changes a pixel, so one that opens empty is missing from the set. It is shown
    // again before the tour goes on.
    drive::Gallery(driver(), [&](BaseWindow& window, const std::string&) {
        const auto withIt = drawnPixels();
        window.setVisible(false);
        if (drawnPixels() != withIt) drawn.insert(window.name());
        window.setVisible(true);
    }).tour();

    std::set<std::string> registered;
    for (const auto& info : UIManager::Singleton().windowInfos()) registered.insert(info.scptName);
    EXPECT_EQ(registered.size(), 53u);
    // The level editor has no content in the game.
    EXPECT_EQ(registered.erase("SceneEditorWindow"), 1u);
    // Works both ways: a window that is toured but not registered fails just as one that is
    // registered but not seen.
    EXPECT_THAT(drawn, testing::ContainerEq(registered));
}

class EveryWindowIn : public EveryWindow, public testing::WithParamInterface<const char*> {};

TEST_P(EveryWindowIn, HasTextsThatCanBeReadAndButtonsThatCanBeHit) {
    options.locale = GetParam();
    drive::Gallery(driver(), [](BaseWindow& window, const std::string&) {
        EXPECT_THAT(drive::findFaults(window), testing::IsEmpty());
    }).tour();
}

INSTANTIATE_TEST_SUITE_P(Language, EveryWindowIn,
                         testing::Values("en", "ar", "zh_CN", "zh_TW", "fr", "ja", "ko", "pt", "es"),
                         [](const auto& info) { return std::string(info.param); });

/// In English, on other shapes of screen: a desktop window holds the tallest picture that fits.
class EveryWindowOn : public EveryWindow, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EveryWindowOn, HasTextsButtonsAndListEndsThatCanBeSeen) {
    std::tie(options.width, options.height) = GetParam();
    drive::Gallery(driver(), [](BaseWindow& window, const std::string&) {
        EXPECT_THAT(drive::findFaults(window), testing::IsEmpty());
    }).tour();
}

INSTANTIATE_TEST_SUITE_P(Screen, EveryWindowOn,
                         testing::Values(std::pair(290, 512), std::pair(540, 1100), std::pair(180, 400),
                                         std::pair(1920, 1200)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace ironlane
