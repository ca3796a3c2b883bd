/*
 * Gives each test an assets folder of its own and runs the real BAKE_LAYOUTS program over its
 * YAML, then loads and shows the result. Touches go through the platform's input, and a frame runs
 * after each, so the widgets have reacted before the test goes on.
 */
#include "ui/layout_test.h"

#include <filesystem>

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/input/input.h"
#include "platform/render/image.h"
#include "platform/ui/packages.h"

namespace ironlane {
namespace {

// Root points count y from the top and the input counts it from the bottom: on a screen 1400 high,
// 100 becomes 1300. This holds while one unit is one pixel.
Vector2 toScreen(Vector2 point) {
    return {point.x, static_cast<float>(device().screenHeight) - point.y};
}

}  // namespace

LayoutTest::LayoutTest() {
    const std::string assets = dataDir + "/assets";
    for (const char* folder : {"/assets/images", "/assets/UI", "/content/ui/Test"})
        Files::makeFolders(dataDir + folder);
    // The base package has to be copied before the assets folder is switched to the test's own.
    std::filesystem::copy(Assets::fullPath("UI/Base"), assets + "/UI/Base");
    device().assetsDir = assets;
    device().fitWindow(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));

    Image pair(40, 20);
    for (int x = 0; x < pair.width; ++x) {
        for (int y = 0; y < pair.height; ++y) pair.set(x, y, x < 20 ? Colors::red : Color(0, 0, 1, 1));
    }
    pair.savePng(assets + "/images/pair.png");
}

std::string LayoutTest::bake(const std::string& yaml) const {
    Files::write(dataDir + "/content/ui/Test/test.yaml", yaml);
    const int status = std::system(
        fmt::format("{0} {1}/content {1}/assets {1}/catalogue.tsv 2>{1}/faults", BAKE_LAYOUTS, dataDir).c_str());
    // The suffix keeps the answer from being empty when the program fails without a word, since
    // callers take an empty answer as success.
    return status == 0 ? "" : Files::read(dataDir + "/faults").value_or("") + "(failed)";
}

ui::Panel& LayoutTest::show(const std::string& yaml) const {
    if (const std::string fault = bake(yaml); !fault.empty()) throw std::runtime_error(fault);
    ui::Packages::load("UI/Test");
    ui::Panel& page = *ui::Packages::create("Test", "Page");
    ui::screen().root().addChild(page);
    return page;
}

void LayoutTest::press(Vector2 point) const {
    Input::press(toScreen(point));
    runFrames();
}

void LayoutTest::move(Vector2 point) const {
    Input::move(toScreen(point));
    runFrames();
}

void LayoutTest::lift() const {
    Input::lift();
    runFrames();
}

void LayoutTest::tap(Vector2 point) const {
    press(point);
    lift();
}

}  // namespace ironlane
