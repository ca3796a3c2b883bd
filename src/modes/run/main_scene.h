#pragma once

#include "modes/run_scene.h"

namespace ironlane {

/// The home screen and the main road's run. Its level stays loaded while the player is in the garage or the shop.
class MainScene final : public RunScene {
public:
    MainScene();

    void Init() override;
    void Show() override;
    void Hide() override;

    void LoadLevel(GameLevelType levelType, bool launch) override;
    void OnHostDead(int evtId, const std::any& para) override;
    void GameEnd() override;

private:
    void onRunBegun() override;

    /// Queues the offer of one of the level's cars that the player doesn't own.
    void CheckTryOut() const;
    /// Asks for a rating when one is due; `callBack` doesn't wait for the answer.
    static void CheckRate(const Action& callBack);
};

}  // namespace ironlane
