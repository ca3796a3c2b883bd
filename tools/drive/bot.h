#pragma once

#include <map>
#include <optional>

#include "platform/scene/scene_object.h"

namespace ironlane {
class CarBase;
}

namespace ironlane::drive {

/// Plays a run as a fair player would: it sees what is on the road, and steers with one finger.
class Bot {
public:
    /// Decides, and queues its touches for the coming frame.
    void step();
    /// Lifts the finger.
    void release();

private:
    /// Something ahead that is worth driving through or round.
    struct Sighting {
        float x;          ///< Where it will be across the road when the car gets there.
        float halfWidth;  ///< Of the lanes in which the car would touch it.
        float seconds;    ///< Until then.
        float worth;      ///< Negative for what hurts.
    };

    void look(const CarBase& car);
    void lookAt(SceneObject& thing, float halfWidth, float worth, const CarBase& car);
    float worthOf(float lane, float carX) const;
    void steerToward(float lane, const CarBase& car);

    std::vector<Sighting> sightings;
    std::map<ObjectId, Vector3> lastSeen;
    std::optional<float> finger;  ///< Share of the screen's width, while it is down.
    float chosenLane = 0;
    int framesToNextLook = 0;
    double lastLook = 0;  ///< In game time.
};

}  // namespace ironlane::drive
