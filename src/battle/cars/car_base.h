#pragma once

#include <map>
#include <memory>

#include "battle/cars/actor.h"
#include "battle/cars/animator_ik_holder.h"
#include "battle/cars/car_boost.h"
#include "battle/cars/car_roll_out.h"
#include "battle/cars/wheels.h"
#include "battle/level/road.h"
#include "data/config/combat_rows.h"
#include "platform/physics/casts.h"

namespace ironlane {

class Animator;
class ParticleSystem;
class Weapon;

/// `Dead` is never entered: death is `Actor::dead`.
enum class CarState { Normal, OutOfControl, Approaching, Dead, Aligning, Turning };

/// The armed car that turns into a robot, added to an instance of its row's model. Its owner sets `cfg`, then calls
/// `SetAttribute`, `SetGaiLiangAttribute` and `Init`; it then waits for `Play`.
class CarBase : public Actor {
public:
    static constexpr float roadWidth = Road::halfWidth;  ///< Metres that a car may steer to either side of the middle.
    static constexpr float speedPerRPM = 0.05f;          ///< Metres a second for each unit of a speed cap.

    const Data::Config::CarItem* cfg = nullptr;
    const Data::Config::CarAttributeItem* attribute = nullptr;
    const Data::Config::CarRemouldItem* gaiLiangAttribute = nullptr;  ///< Gai liang: modification. May be null.

    bool isPlaying = false;       ///< Between `Play` and `Stop`.
    bool drive = false;           ///< The motor runs; otherwise the car brakes.
    bool idlingDrive = false;     ///< The finger is lifted: it rolls at idle speed.
    bool playAccelerate = false;  ///< The next `Play` starts with a boost.
    bool isShowCase = false;      ///< On display: it never drives, and fires at `weaponVirtualTarget`.

    float weaponAddRpm = 0;    ///< A speed weapon's bonus.
    float weaponAddMotor = 0;  ///< A motor weapon's bonus.
    float idleRPM = 1;         ///< Speed cap while idling.
    float maxBrakeTorque = 1;  ///< Newton metres.

    Ref<SceneObject> carTruck;             ///< The car's visible body.
    Ref<SceneObject> robotTruck;           ///< The robot's model.
    Ref<SceneObject> particleTraceNode;    ///< Keeps level with the car; missiles' smoke moves with it.
    Ref<SceneObject> weaponVirtualTarget;  ///< Show cars only.
    Ref<Collider> robotCollider;
    Ref<Animator> robotAnimator;
    Ref<AnimatorIKHolder> robotIkHolder;

    // Ids of the robot animator's parameters "SpeedValue", "TurnValue", "Run", "Mirror" and "JumpState".
    int robotAniSpeedValueId = 0;
    int robotAniTurnValueId = 0;
    int robotAniIsRunId = 0;
    int robotMirrorId = 0;
    int robotJumpStateId = 0;

    std::map<int, std::vector<Ref<Weapon>>> carWeapons;  ///< By weapon id, one for each mount.
    std::map<int, Ref<Weapon>> robotWeapons;             ///< By weapon id.

    // Set-up. Levels count from 1.

    /// Builds the wheels, the robot and the weapons, and leaves the car stopped.
    virtual void Init();
    /// A negative level is the top one, for the weapons too.
    virtual void SetAttribute(int level);
    virtual void SetAttribute(const Data::Config::CarAttributeItem& row);
    virtual void SetGaiLiangAttribute(int level);
    /// Replaces the row's two speed caps.
    virtual void SetClientBaseRPM(float rpm, float accMaxRPM);
    int GetCarLevel() const;
    virtual int GetWeaponLevel(int weaponId) const;
    void AddWeapon(int cfgId, int level);
    /// Combat power.
    double GetPowerValue() const;

    // Stats. Reads include the bonuses of weapons and modifications; these four writes set the base value.

    float maxRPM() const;
    float accelerateMaxRPM() const;
    float maxMotorTorque() const;
    float accelerateMaxMotorTorque() const;
    void setMaxRPM(float value) { _maxRPM = value; }
    void setAccelerateMaxRPM(float value) { _accelerateMaxRPM = value; }
    void setMaxMotorTorque(float value) { _maxMotorTorque = value; }
    void setAccelerateMaxMotorTorque(float value) { _accelerateMaxMotorTorque = value; }
    float meleeHurtBaseValue() const;
    float longRangeHurtBaseValue() const;

    // Health.

    float hp() const override { return _hp + healthBonus(); }
    void setHp(float value) override;
    float maxHP() const override { return _maxHP + healthBonus(); }
    void setMaxHP(float value) override;
    /// Raises health and its maximum alike.
    void AddMaxHP(int value);
    /// Only a car that drives, in a run that hasn't ended, takes damage.
    void SubHP(float value) override;
    void Death(int reason) override;

    // The two forms.

    float energy() const override { return _energy; }
    /// A full bar turns the car into its robot, which drains it.
    void setEnergy(float value) override;
    /// With `adjustTrans`, the car is also set upright and held so.
    virtual void TransformToRobot(bool adjustTrans);
    /// Without the unfolding.
    void TransformToRobotDirect();
    void TransformToCar(bool adjustTrans);
    virtual void MirrorRobotAllWeapon(bool right);

    /// The properties `robotAniSpeedValue`, `robotAniTurnValue`, `robotAniIsRunValue` and `robotMirrorValue` are the
    /// robot animator's parameters. Without an animator, writes are skipped and reads give 0 and false.
    float robotAniSpeedValue() const;
    void setRobotAniSpeedValue(float value);
    void setRobotAniTurnValue(float value);
    void setRobotAniIsRunValue(bool value);
    bool robotMirrorValue() const;
    void setRobotMirrorValue(bool value);

    // Driving.

    void Play() override;
    /// Freezes the car and cancels its timers; with `keepVel`, the next `Play` goes on at the same velocity.
    void Stop(bool keepVel) override;
    /// Slows down, and halts `distance` metres past `refZ`.
    virtual void DelayStopDrive(float distance, float refZ) { rollOut.DelayStopDrive(distance, refZ); }
    /// Rolling out at the end of a run.
    bool isDelayStop() const { return rollOut.isDelayStop(); }

    /// The lane that it steers for.
    float targetX() const { return _targetX; }
    void setTargetX(float value) { _targetX = value; }
    CarState state() const { return _state; }
    void setState(CarState value);
    /// Those of the current form.
    IWheels& wheels() const { return isRobot ? *robotWheels : *carWheels; }

    bool isAccelerating() const { return boost.isAccelerating(); }
    /// Boosts along a pad with that normal.
    void StartAccelerate(float duration, Vector3 normal) { boost.StartAccelerate(duration, normal); }
    void UpdateAccelerate(float time) { boost.UpdateAccelerate(time); }
    void StopAccelerate() { boost.StopAccelerate(); }
    void SyncAccelerateEffect() { boost.SyncAccelerateEffect(); }
    /// A knock: the car slides for a moment, without grip or steering.
    void OnOutControlEnter(float time);

    /// Casts the radar's box, or one of that half size, from the radar's centre.
    bool BoxCast(Vector3 direction, CastHit& hit, float distance, LayerMask layerMask) const;
    bool BoxCast(Vector3 direction, Vector3 castSize, CastHit& hit, float distance, LayerMask layerMask) const;
    /// Keeps the target on the road, and returns the steering toward it, -1..1.
    float ClampTargetX();
    /// The furthest lane on that side that is clear of boost pads.
    float RayCastAccelerationPoint(Vector3 dir) const;
    /// Metres above the road, or 999; a car that is sinking into the road is pushed up.
    float AdjustY();

    void onPhysicsStep() override;
    void onUpdate() override;

protected:
    void onDestroy() override;
    virtual void UpdateState();

    float stateHoldTime = 0;  ///< Seconds in the current state.

private:
    using Particles = std::vector<Ref<ParticleSystem>>;

    void buildCar();
    void buildRobot();
    /// Limp, the robot is a ragdoll; otherwise its limbs follow the animation and touch nothing.
    void setRobotLimp(bool limp);
    void addCarWeapon(const Data::Config::WeaponItem& row, int level);
    void addRobotWeapon(const Data::Config::WeaponItem& row, int level);
    /// Raises the event for the player's car only.
    void announce(int eventId) const;

    float healthBonus() const;
    void updateSmoke();
    /// Both return the piece for the camera to follow.
    SceneObject* burstIntoParts();
    SceneObject* collapseRobot();

    void enterRobotForm(bool adjustTrans);
    void showRobot(const char* animation);
    void startDrain();
    /// Shows the unfolding model, and calls `done` when it has played through.
    void playFade(bool backward, Action done);
    void foldIntoCar();

    void moveHorizontally();
    void stabiliseInAir();
    void animateRobot(float height);

    std::unique_ptr<IWheels> carWheels;
    std::unique_ptr<IWheels> robotWheels;
    CarBoost boost{*this};
    CarRollOut rollOut{*this};

    int initLevel = 1;
    int weaponHpAdd = 0;
    float _hp = 0;
    float _maxHP = 1;
    float _energy = 0;
    float _maxRPM = 1;
    float _accelerateMaxRPM = 1;
    float _maxMotorTorque = 1;
    float _accelerateMaxMotorTorque = 1;

    float _targetX = 0;
    CarState _state = CarState::Normal;
    float outOfControlTime = 0.5f;        ///< Seconds that a knock lasts.
    float minHorizontalOffsetFactor = 0;  ///< A slow car steers as if it had this speed.
    Vector3 saveKeepVel;                  ///< Kept by `Stop`.

    LayerMask roadMask = 0;
    LayerMask accelerationMask = 0;
    Vector3 boxCastSize{1, 10, 2};  ///< Half the radar's box.
    Ref<SceneObject> boxCastSizeTrans;
    Ref<SceneObject> headerCheckPos;  ///< Where the height above the road is measured.
    Ref<SceneObject> rearCheckPos;
    Ref<SceneObject> colliderBody;
    Ref<SceneObject> bianshenFadeObj;  ///< Bian shen: change of form. The model that unfolds between the two.

    Ref<SceneObject> carHurtEftNode;  ///< Where a badly damaged car smokes.
    Ref<SceneObject> robotHurtEftNode;
    Ref<SceneObject> hurtEffectObj;
    Particles hurtEffectPartics;
};

}  // namespace ironlane
