#pragma once

/// The calendar clock: the system's, or a simulated one that advances with the frames.
namespace ironlane::WallClock {

/// Seconds since 1970-01-01 00:00 UTC.
double now();
/// Seconds that local time is ahead of UTC at that instant.
int localOffset(double instant);

/// From now on the clock reads `instant` plus what is added to it, in a zone with a fixed offset.
void simulate(double instant, int localOffset = 0);
bool isSimulated();
/// Moves a simulated clock, also backwards.
void advance(double seconds);

}  // namespace ironlane::WallClock
