/*
 * Brings up services, windows and input, then hands over to the launch scene. onCreate does the
 * setting up, opens the gate and shows the picture. The task begun in onStart waits for the gate,
 * holds the splash for delayLaunchTime seconds and loads the next scene.
 */
#include "app/splash.h"

#include "app/cs_window_register.h"
#include "app/engine_scenes.h"
#include "framework/input_manager.h"
#include "framework/io_tools.h"
#include "framework/ui/ui_manager.h"
#include "platform/scene/engine.h"
#include "platform/sdk/system_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/screen.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/mobile_analytics_manager.h"
#include "services/analytics/zanthe_manager.h"

namespace ironlane {
namespace {

// Matched by name in the package "Main": a button renamed there must be renamed here too, or it
// loses its ad handler.
constexpr std::string_view adButtons[]{"Button17",        "Button6",    "Button6(1)",
                                       "Button8",         "Button19",   "Button8(1)",
                                       "Button6(2)",      "Button8(2)", "ButtonDaFuwengSelectSZ",
                                       "LanTuShopButton2"};

}  // namespace

// Held as a global, so that resetGlobals shuts the gate again for the next Game in the same
// process.
bool& Splash::startLoad() {
    struct Gate {
        bool isOpen = false;
    };
    return global<Gate>().isOpen;
}

void Splash::onCreate() {
    ZantheManager::Singleton().Init();
    MobileAnalyticsManager::Init();
    IOTools::Init();
    UIManager& windows = UIManager::Singleton();
    windows.Init(CSWindowRegister::Register);
    windows.LoadPackage("Main");
    for (const std::string_view button : adButtons)
        windows.SetUIButtonExtension("Main", button, AdSdkManager::AddHandle);
    InputManager::Singleton().Init();
    startLoad() = true;

    picture = createSystemPanel("Splash");
    if (picture) ui::screen().showModal(*picture);
}

void Splash::onDestroy() {
    // The picture was handed to the screen rather than to this object, so it is taken down
    // explicitly when the splash goes.
    if (picture) picture->destroyNow();
}

Task Splash::TryStartGame() {
    while (!startLoad()) co_await Wait::nextFrame();
    startTask(DelayStartGame());
}

Task Splash::DelayStartGame() {
    co_await Wait::seconds(delayLaunchTime);
    Engine::loadScene(EngineScene::launch);
}

}  // namespace ironlane
