#pragma once

#include "battle/props/map_props.h"

namespace ironlane {

/// A parked vehicle that bursts into its parts when it is hit.
class MapPropsVehicle final : public MapProps {
public:
    MapPropsType type() const override { return MapPropsType::Vehicle; }

private:
    void onCreate() override;
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace ironlane
