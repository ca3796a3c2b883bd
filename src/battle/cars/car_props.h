#pragma once

#include "battle/cars/actor.h"

namespace ironlane {

inline constexpr const char* hpBarPath = "Entities/Other/HpBar";
inline constexpr const char* rankBarPath = "Entities/Other/RankBar";

/// Hangs somewhere below an actor, and hears of what happens to it.
class CarProps : public Component {
protected:
    void onStart() override {
        car = object().componentInParents<Actor>();
        if (!car) return;
        car->onGetHurt.add({this, &CarProps::OnGetHurt});
        car->onCarInit.add({this, &CarProps::OnCarInit});
        car->onCarDead.add({this, &CarProps::OnDead});
        car->onRank.add({this, &CarProps::OnRank});
    }

    virtual void OnCarInit() {}
    virtual void OnGetHurt(float /*damage*/) {}
    virtual void OnDead() {}
    virtual void OnRank() {}

    Ref<Actor> car;
};

}  // namespace ironlane
