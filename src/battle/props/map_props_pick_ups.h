#pragma once

#include "battle/props/map_props.h"

namespace ironlane {

class Actor;

/// Something that a living car takes by driving through it.
class MapPropsPickUp : public MapProps {
protected:
    /// Uses the pick-up up, with a flash at that height.
    void vanish(float flashHeight, float flashTime);

private:
    virtual void offerTo(Actor& actor) = 0;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

    bool isDestroy = false;  ///< Already taken: two colliders of one car can enter in the same step.
};

/// Charges any car.
class MapPropsEnergy final : public MapPropsPickUp {
public:
    int energyValue = 1;

    MapPropsType type() const override { return MapPropsType::Energy; }

private:
    void loadFields(const Fields& fields) override;
    void offerTo(Actor& actor) override;
};

/// For the player alone.
class MapPropsDiamond final : public MapPropsPickUp {
public:
    int value = 1;

    MapPropsType type() const override { return MapPropsType::Diamond; }

private:
    void loadFields(const Fields& fields) override;
    void offerTo(Actor& actor) override;
};

}  // namespace ironlane
