#pragma once

namespace ironlane {

class CarBase;

/// The end of a run: the car goes on to a set distance past a line, easing down to a cruise, and halts there. The
/// player's car pulls over to its parking lane on the way.
class CarRollOut {
public:
    struct Settings {
        float parkingLane = 2;     ///< Metres right of the middle where the player's car pulls over.
        float parkingRate = 2;     ///< Share of the way to that lane that the player's target closes each second.
        float cruiseSpeed = 15;    ///< Metres a second that a faster car slows to,
        float cruiseSlowing = 15;  ///< losing this many metres a second each second.
        float haltRate = 5;        ///< Past the distance, each frame keeps this times the frame's seconds of its speed.
    };

    explicit CarRollOut(CarBase& car) : car(car) {}

    const Settings& settings() const { return _settings; }

    bool isDelayStop() const { return _isDelayStop; }
    /// Goes on `distance` metres past `refZ`, then halts.
    void DelayStopDrive(float distance, float refZ);
    void Update(float deltaTime);

private:
    CarBase& car;
    Settings _settings;

    bool _isDelayStop = false;    ///< Rolling out.
    float delayStopDistance = 0;  ///< Metres past the line at which it halts.
    float delayStopStartZ = 0;    ///< Where the line is.
};

}  // namespace ironlane
