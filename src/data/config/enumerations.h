#pragma once

namespace ironlane {

enum class VehicleType { Car };
enum class WeaponType { Defense, LongRange, Melee, SpeedUp, PowerUp };
enum class BulletType { Straight, Tracking, Grenade, Line, OneTrigger, Sweep };
enum class CarUnlockWay { None, AD, OpenBox, Diamond, OneLifePass, DaFuWeng };
enum class LevelType { Normal, DiamondReward, BOSS };
enum class DaFuWengGridType {
    Empty,
    CoinReward,
    DiamondReward,
    RandomEvent,
    Start,
    TreasureBox,
    Enemy,
    Teleport,
    Candy
};
enum class TaskType { PassedLevels, CoinPurchase, DiamondPurchase, AdCount, DailyLogin };

}  // namespace ironlane
