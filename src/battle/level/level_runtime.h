#pragma once

#include <limits>
#include <optional>

#include "battle/level/level_scene_config.h"
#include "battle/level/level_statistics.h"
#include "framework/singleton.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

class Actor;
class CarBase;
class CarPlayer;
class MapProps;
class Texture;

namespace Data::Config {
struct CarItem;
struct LevelItem;
}  // namespace Data::Config

enum class GameLevelType { Normal, OneLifePass, Boss };

/// Builds one track and runs one race on it. Everything that it makes lies below its object, the level root.
class LevelRuntime final : public SingletonBehaviour<LevelRuntime> {
public:
    float ActivateRange = 100;         ///< Metres ahead of the player at which a prop is activated.
    float DestroyRange = 25;           ///< Metres behind the player at which it is destroyed.
    float cycleMapViewDistance = 100;  ///< Metres of track kept laid ahead of the player.
    float aiGenerateGridHeight = 4;    ///< Where along the track the first rival without a start point stands.
    float aiGenerateOffsetZ = 4;       ///< Metres between such rivals.
    Ref<SceneObject> sceneLightTrans;  ///< The sun, turned at the finish.
    Ref<SceneObject> lightObj;         ///< Shown while this component is enabled.

    const Data::Config::LevelItem* levelCfg = nullptr;
    GameLevelType levelType = GameLevelType::Normal;
    std::vector<Ref<Actor>> cars;  ///< Everybody in the run, bosses included.
    Ref<CarPlayer> host;           ///< The player's car; null while it is dead.
    int tryOutCarId = 0;           ///< A car driven at full level in place of the selected one; 0 for none.
    float totalLength = std::numeric_limits<float>::max();  ///< Metres to the finish.
    float gameProgress = 0;                                 ///< Share of `totalLength` covered.
    bool isEnd = false;
    bool isPlaying = false;
    LevelStatistics statistics;

    /// The player's car while it lives; null also without a level.
    static CarPlayer* player();
    /// The parent for what is to go with the level; null without one.
    static SceneObject* root();

    /// A scene file that cannot be played is reported, and leaves a level without track or cars.
    void Load(const Data::Config::LevelItem& cfg, GameLevelType type);
    void Play();
    void Stop(bool keepVel);
    void StopDrive(bool immediatelyStop);
    void GameEnd(bool changeCamera, bool immediatelyStop);
    /// Puts a new player's car on clear road near where the last one died. It waits for the next `Play`.
    void Rebirth();

    /// Replaces the player's car by the one that this kind of run calls for.
    void CreateHost();
    CarPlayer* CreateHost(const Data::Config::CarItem& cfg, bool fullLevel);
    void CreateTryOutCar(int id);
    CarBase* CreateAICar(int cfgId, Vector3 initPos, bool joinRank);
    void AddCar(Actor& car);
    /// A rival or boss that leaves counts as a kill; no other car does.
    void RemoveCar(Actor& car);
    /// The nearest living opponent within `distance` and half of `angleRange` degrees of straight ahead.
    Actor* GetFrontNearAiCar(Vector3 pos, float distance, float angleRange) const;
    void UpdateRank();
    void UpdateHostCarData();

    SceneObject& mapBlockRoot();
    SceneObject& mapPropsRoot();
    /// The parent of all debris.
    SceneObject& deadModelRoot();
    void ClearDeadModel();

    /// Where the bend of the world draws that point.
    Vector3 ConvertToCurvePos(Vector3 pos) const;
    void SetRenderPara();
    void ClearRenderPara();

private:
    struct MapBlock {
        float length;  ///< Metres.
        Ref<SceneObject> transform;
    };

    void loadFields(const Fields& fields) override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    SceneObject& container(const char* name);
    bool readSceneFile();
    void layBlocks();
    void placeProps();
    void dropOneProp(float hostZ);
    void activateOneProp(float hostZ);
    void layTrackAhead(float hostZ);

    void createStartingRivals();
    bool CheckCreateOtherAiCar();
    void giveRivalsEnergy();
    Vector3 findRebirthSpot() const;
    void advanceRun();
    void sampleCurve();

    std::optional<LevelSceneConfig> sceneConfig;
    std::vector<MapBlock> mapBlocks;
    std::size_t mapBlockIndex = 0;  ///< Blocks laid again so far.
    float cycleMapFillLength = 0;   ///< Metres up to which track is laid.
    float mapLength = 0;            ///< Metres of track in the scene file.

    std::vector<Ref<MapProps>> mapPropss;   ///< In file order.
    std::size_t propsCount = 0;             ///< Entries in the scene file, and so in `mapPropss`.
    std::size_t mapPropsIndex = 0;          ///< The next prop to activate.
    std::vector<Ref<MapProps>> activateds;  ///< Activated, and to be destroyed once left behind.
    std::vector<Vector3> aiInitPos;

    int otherAiCarCount = 0;       ///< Catch-up rivals so far.
    int curAiAutoEnergyCount = 0;  ///< The last twentieth of the track at which rivals got energy.

    std::shared_ptr<const Texture> curvedTex;
    float sampleFactor = 1;  ///< From metres along the track to the curve texture's v.
    Ref<SceneObject> mainCameraTransform;
    Vector3 curCurveValue;  ///< Sideways bend, vertical bend and roll.
};

}  // namespace ironlane
