#pragma once

#include "battle/props/map_props.h"

namespace ironlane {

class Animated;

/// A set piece whose animation starts when the camera is at the right place.
class MapPropsAnimated final : public MapProps {
public:
    enum class LaunchMode { immediate, offscreen, distance };

    LaunchMode launchMode = LaunchMode::offscreen;
    float distanceWithCamera = 80;  ///< Metres, for `LaunchMode::distance`.
    bool isActive = false;          ///< It has been launched.

    MapPropsType type() const override { return MapPropsType::Animated; }
    float localZ() const override { return neverBehind; }
    void Enter() override;

private:
    void loadFields(const Fields& fields) override;
    void onCreate() override;
    void onUpdate() override;

    bool isDue() const;

    Ref<Animated> animation;
    Ref<SceneObject> camera;
};

}  // namespace ironlane
