#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handler.h"

namespace ironlane {

/// The start-up object: finishes the start-up, enters the home scene, and from then on drives input and windows and
/// hears of focus, pause and quit.
class Launch final : public Component {
public:
    /// Null until it has started.
    static Launch* instance();
    static Launch* Singleton() { return instance(); }

    bool focus = true;
    bool isInitCmp = false;    ///< The design data and the save are ready.
    bool isCheckIdfa = false;  ///< The ad service has been initialised.

    /// Initialises the ad service, once, and only while the game has focus.
    void CheckIDFA();
    /// Queues the offline reward when the player has been away long enough.
    void CheckOffline() const;

    void RegisterApplicationPauseAct(const Handler<bool>& act) { applicationPauseAction.add(act); }
    void UnRegisterApplicationPauseAct(const Handler<bool>& act) { applicationPauseAction.remove(act); }
    void RegisterApplicationQuitAct(const Action& act) { applicationExit.add(act); }
    void UnRegisterApplicationQuitAct(const Action& act) { applicationExit.remove(act); }
    void RegisterApplicationFocusAct(const Handler<bool>& act) { applicationFocus.add(act); }
    void UnRegisterApplicationFocusAct(const Handler<bool>& act) { applicationFocus.remove(act); }

    static void QuitGame();
    bool IsFocus() const { return focus; }
    static std::string_view GetPlatform() { return "android"; }
    static bool IsEditor() { return false; }

    void onLateUpdate() override;

private:
    void onCreate() override;
    void onStart() override;
    void onApplicationFocus(bool hasFocus) override;
    void onApplicationPause(bool paused) override { applicationPauseAction(paused); }
    void onApplicationQuit() override;
    void prepareSave();

    HandlerList<bool> applicationPauseAction;
    HandlerList<> applicationExit;
    HandlerList<bool> applicationFocus;
};

}  // namespace ironlane
