#pragma once

#include "data/config/configs_manager.h"
#include "screens/bindings/main_try_out_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

class SceneObject;

/// Offers a car that the player doesn't own, at full level, for the next run.
class TryOutWindow final : public BoundWindow<WinResConfig::TryOutWindow, MainTryOutWindowCollect> {
public:
    static constexpr int offerCarMessage = 1;  ///< With the car's id.

    void OnInit() override;
    void OnClose() override;
    void HandleMessage(int msgId, const std::any& para) override;

private:
    void buildStage();
    void makeFree();
    void offer(const CarItem& car);
    void TryOut(const CarItem& car, const RewardItemItem& reward);
    void accept(const CarItem& car, const RewardItemItem& reward);
    void Back();

    Ref<SceneObject> sceneRoot;     ///< The stage, which `sceneLoader` shows.
    Ref<SceneObject> sceneCarRoot;  ///< Where the car stands on it.
    int carId = 0;
    bool isFirst = true;  ///< The first offer ever: it needs no ad and can't be declined.
};

}  // namespace ironlane
