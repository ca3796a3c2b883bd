#pragma once

#include "battle/level/level_runtime.h"
#include "framework/logic_scene_base.h"
#include "platform/input/gestures.h"

namespace ironlane {

/// What the main road, boss fights and the challenge share: a level that waits for the first touch, steering by drags,
/// and a window for each way that the run can end.
class RunScene : public LogicSceneBase {
public:
    const Data::Config::LevelItem* levelCfg = nullptr;  ///< The level loaded last.

    void HandleMessage(std::string_view msg, const std::any& para) override;

    /// Replaces the level. `launch` is true for the first one after start-up.
    virtual void LoadLevel(GameLevelType levelType, bool launch) = 0;
    void ReStart();
    /// Leaves a side mode for the home screen and its level.
    static void returnHome();
    /// Starts the run, or lets it go on after a revive.
    void PlayGame();
    virtual void OnHostDead(int evtId, const std::any& para);
    virtual void GameEnd();

protected:
    struct Mode {
        GameLevelType levelType;
        std::string_view waitingWindow;  ///< Lies over the waiting car, on `UILayer::MainUI`.
        std::string_view failWindow;
        std::string_view endWindow;
        bool coastsOnLift = true;  ///< The car idles while no finger is down.
    };

    explicit RunScene(const Mode& mode) : mode(mode) {}

    /// Clears away the old level, opens the waiting window and builds `level`. Null when the level root has no
    /// run-time.
    LevelRuntime* replaceLevel(const Data::Config::LevelItem& level);
    /// A fresh run has begun: the place for its analytics event.
    virtual void onRunBegun() = 0;
    /// The cars have set off, also after a revive.
    virtual void onPlay() {}

    /// What showing and hiding take in a side mode, whose level replaces the main road's.
    void enterSideMode();
    void leaveSideMode();

    void RegistEvent();
    void UnRegistEvent();

private:
    void OnScreenTouchBegin(int id, Vector2 pos);
    void OnScreenDrag(const Gesture& gesture);
    void OnScreenTouchEnd(int id, Vector2 pos);

    const Mode mode;
    bool pause = true;  ///< No run is under way.
    Vector2 lastTouchScreenPoint;
};

}  // namespace ironlane
