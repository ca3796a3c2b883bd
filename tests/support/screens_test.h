#pragma once

#include "data/archive.h"
#include "framework/names/windows.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/files.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/screen.h"
#include "support/engine_test.h"
#include "support/safe_area_line.h"

namespace ironlane {

/// Takes the place of a window that isn't under test, and keeps the last message that it got.
class RecordingWindow : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    int lastMessage = 0;
    std::any lastPara;

    void OnInit() override { setContentPane(&make<ui::Panel>()); }
    void HandleMessage(int msgId, const std::any& para) override {
        lastMessage = msgId;
        lastPara = para;
    }
};

/// The shipped tables and layouts over an empty save, with no window registered yet.
class ScreensTest : public EngineTest {
protected:
    ScreensTest() {
        ConfigsManager::Instance().loadAll(Assets::read("design.bytes").value());
        windows().Init();
        takeSafeAreaLine();
        windows().LoadPackage("Main");
        SceneObject::create("Windows").addComponent<WindowUpdater>();
    }

    static UIManager& windows() { return UIManager::Singleton(); }

    template <const PackageComNamePair&... resources>
    static void recordWindows() {
        (windows().ReqisterWindowType(
             {.type = []() -> BaseWindow& { return make<RecordingWindow>(std::string(resources.name)); },
              .scptName = std::string(resources.name),
              .ins = {},
              .packageName = "Main"}),
         ...);
    }

    /// The parameter of a recording window's last message. Throws when there is none of that type.
    template <class T>
    static T sentTo(std::string_view window) {
        const auto* recorder = dynamic_cast<RecordingWindow*>(windows().GetWindow(window));
        return std::any_cast<T>(recorder ? recorder->lastPara : std::any());
    }

    /// Throws when the path leads nowhere.
    static ui::Widget& widget(std::string_view path) {
        ui::Widget* found = windows().GetUIObjectByPath(path);
        if (!found) throw std::invalid_argument("no widget " + std::string(path));
        return *found;
    }

    static std::string pageOf(std::string_view path, std::string_view controller) {
        return widget(path).as<ui::Panel>()->controller(controller)->page();
    }

    /// Through the real hit test, so whatever lies on top takes the touch.
    void tap(std::string_view path) const {
        const Vector2 point = widget(path).centreInRoot();
        ui::screen().press(point);
        ui::screen().lift(point);
        runFrames();
    }

private:
    struct WindowUpdater final : Component {
        void onLateUpdate() override { windows().Update(); }
    };
};

}  // namespace ironlane
