#pragma once

#include <optional>
#include <vector>

#include "data/config/reward_rows.h"
#include "framework/logic_scene_base.h"
#include "platform/math/vector.h"

namespace ironlane {

class Camera;
class CarDaFuWeng;

enum class DaFuWengState {
    Init,          ///< The board is being built.
    Play,          ///< Waiting for a roll.
    UseShaiZi,     ///< The die (shai zi) is rolling.
    Move,          ///< The token is hopping.
    TriggerEvent,  ///< The event of the grid that it stopped on is running.
};

/// The dice board (da fu weng): a loop of grids that the player's robot hops along, as far as a thrown die says.
class DaFuWengScene final : public LogicSceneBase {
public:
    static constexpr Vector3 hostHighOffset{0, 0.5f, 0};  ///< From a grid's position to the feet of a token on it.

    Ref<SceneObject> sceneRoot;
    Ref<SceneObject> saiziSceneRoot;  ///< The dice stage.
    /// Draws the die over the whole screen, so that it seems to roll in the tray in the middle of the board.
    Ref<Camera> saiziSceneCamera;
    Ref<SceneObject> gridDatasRoot;                ///< Parent of the enemies, each named by its grid's number.
    std::vector<Ref<SceneObject>> gridTransforms;  ///< Entry i is grid i + 1.
    Ref<SceneObject> baoXiangTrans;                ///< The grid of the big box (bao xiang).
    Ref<CarDaFuWeng> host;                         ///< The player's token; null after a lost fight.
    int hostCurGridIndex = 0;                      ///< Into `gridTransforms`.

    /// Null while the player is elsewhere.
    static DaFuWengScene* instance() { return _instance; }

    void Init() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    DaFuWengState GetState() const { return state; }
    void SetState(DaFuWengState value) { state = value; }

    /// Throws the ordinary die. Both throws act only in `Play`, and take no payment.
    void UseShaiZi();
    /// Throws the designated (zhi ding) die, all of whose sides show `face`.
    void ZhiDingShaiZi(int face);
    /// Hops that many grids, and runs the event of the last.
    void HostMoveGrid(int count);
    /// Allows the next roll, and stores where the token stands.
    void TriggerEventEnd();

    /// After a lost fight: a new token on the same grid.
    void Rebirth();
    /// After a lost fight: back to the start, without the candies and the box's multiplier.
    void ReStart();
    /// Replaces the board with a newly drawn one.
    void resetLevel();
    /// The big box has been acknowledged: ends its event and replaces the board.
    void BaoXiangRewardCmp();

private:
    static inline Ref<DaFuWengScene> _instance;  ///< Set in `Init`, cleared when the board is left.

    void loadLevel();
    void placeGrid(int grid);
    /// The model for what the save has on that grid, in place of its anchor.
    SceneObject& makeGridModel(int grid);
    void CreateHost();
    /// With `reRandom`, the enemy of that grid first moves to an empty one.
    void CreateAICar(int grid, bool reRandom);
    void AdjustHostPos();
    void UpdateBaoXiangMul();
    void throwDie(std::optional<int> face);

    void TriggerEvent(const Data::Config::dafuwenGridItem& row);
    void openBigBox(const Data::Config::dafuwenGridItem& row);
    void startFight();
    void settleFight(CarDaFuWeng& enemy);
    void teleport();

    void setHostGrid(int index);
    void turnHostToward(Vector3 point);
    SceneObject& hostGrid() const;
    const Data::Config::dafuwenGridItem& hostGridRow() const;
    /// Where a token stands on the grid with that index.
    Vector3 standingPoint(int index) const;

    DaFuWengState state = DaFuWengState::Init;
};

}  // namespace ironlane
