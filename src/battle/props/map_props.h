#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace ironlane {

enum class MapPropsType {
    Accelerator,
    End,
    Vehicle,
    Obstacle,
    SlowZone,
    Animated,
    Walker,
    Energy,
    Dead,
    AIStartPoint,
    AirObstacle,
    Diamond
};

/// Something that a level places along its track.
class MapProps : public Component {
public:
    bool isRunning = false;   ///< The player has come near.
    bool autoDestory = true;  ///< May be destroyed once the player has left it behind.

    virtual MapPropsType type() const = 0;
    /// Where along the track it counts as standing when it is left behind.
    virtual float localZ() const { return object().localPosition().z; }
    /// Called as the player comes near.
    virtual void Enter() { isRunning = true; }

    /// The folder of this kind's templates.
    std::string resBasePath() const;

protected:
    /// A `localZ` that the player never leaves behind.
    static constexpr float neverBehind = 999999;

    void loadFields(const Fields& fields) override;
};

/// Boost pad. Wheels find it by its layer.
class MapPropsAccelerator final : public MapProps {
public:
    MapPropsType type() const override { return MapPropsType::Accelerator; }
    void Enter() override {
        MapProps::Enter();
        autoDestory = false;
    }
};

/// Marks where a rival starts.
class MapPropsAIStartPoint final : public MapProps {
public:
    MapPropsType type() const override { return MapPropsType::AIStartPoint; }
};

/// Hangs over the track; its colliders do the work.
class MapPropsAirObstacle final : public MapProps {
public:
    MapPropsType type() const override { return MapPropsType::AirObstacle; }
};

}  // namespace ironlane
