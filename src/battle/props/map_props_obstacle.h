#pragma once

#include "battle/props/map_props.h"

namespace ironlane {

class RigidBody;

/// Loose things that cars send flying. They lie asleep until the player comes near.
class MapPropsObstacle final : public MapProps {
public:
    MapPropsType type() const override { return MapPropsType::Obstacle; }
    /// Its pieces may have been carried far ahead, so it stays longer than other props.
    float localZ() const override { return MapProps::localZ() + 150; }
    void Enter() override;
};

/// Keeps a piece's body at hand for whoever wants to react to its collisions.
class ObstacleCollisionHolder final : public Component {
public:
    Ref<RigidBody> rigbody;

private:
    void onCreate() override;
};

}  // namespace ironlane
