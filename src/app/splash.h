#pragma once

#include "platform/scene/component.h"
#include "platform/scene/task.h"

namespace ironlane {

namespace ui {
class Panel;
}

/// Shows the logo, brings up the services that everything else needs, and then loads the engine scene "launch".
class Splash final : public Component {
public:
    float delayLaunchTime = 2;  ///< Seconds.

    /// The gate that the splash waits for.
    static bool& startLoad();

private:
    void onCreate() override;
    void onStart() override { startTask(TryStartGame()); }
    void onDestroy() override;
    Task TryStartGame();
    Task DelayStartGame();

    Ref<ui::Panel> picture;
};

}  // namespace ironlane
