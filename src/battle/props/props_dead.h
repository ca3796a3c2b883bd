#pragma once

#include "battle/props/map_props.h"

namespace ironlane {

/// A hazard that kills whatever touches it.
class PropsDead final : public MapProps {
public:
    bool UseTrigger = false;  ///< Also kills what enters its trigger.

    MapPropsType type() const override { return MapPropsType::Dead; }

private:
    void loadFields(const Fields& fields) override;
    void onCreate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace ironlane
