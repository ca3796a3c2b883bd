#pragma once

#include "data/config/configs_manager.h"
#include "modes/run_scene.h"

namespace ironlane {

/// The one-life challenge: nine stages in a row, each at full boost.
class OneLifePassScene final : public RunScene {
public:
    const challengeItem* oneLifePassLevelCfg = nullptr;  ///< The stage that is loaded.

    OneLifePassScene();

    void Init() override { LoadLevel(GameLevelType::OneLifePass, false); }
    void Show() override;
    void Hide() override { leaveSideMode(); }
    void HandleMessage(std::string_view msg, const std::any& para) override;
    void LoadLevel(GameLevelType levelType, bool launch) override;
    void GameEnd() override;

    /// The stage being played; outside the challenge, the one that would be next.
    static const challengeItem& currentStage();
    /// Sends "gt_challenge_end_play".
    static void logEnd(bool cleared);
    /// Ends the attempt, goes home and shows the challenge's window.
    static void finishAttempt();

private:
    void onRunBegun() override;
    void onPlay() override;
};

}  // namespace ironlane
