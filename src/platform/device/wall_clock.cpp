/*
 * Reads the system's clock until `simulate` stores an instant; from then on both the time and the
 * offset come from that stored state.
 */
#include "platform/device/wall_clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "platform/scene/globals.h"

namespace ironlane::WallClock {
namespace {

struct Simulation {
    std::optional<double> instant;
    int localOffset = 0;
};

}  // namespace

double now() {
    if (isSimulated()) return *global<Simulation>().instant;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int localOffset(double instant) {
    if (isSimulated()) return global<Simulation>().localOffset;
    const auto seconds = static_cast<std::time_t>(instant);
    std::tm local{};
    // `tm_gmtoff` is local time minus UTC in seconds, so 3600 for a zone one hour ahead. A failed
    // conversion counts as UTC.
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void simulate(double instant, int localOffset) {
    global<Simulation>() = {instant, localOffset};
}

bool isSimulated() {
    return global<Simulation>().instant.has_value();
}

void advance(double seconds) {
    if (isSimulated()) *global<Simulation>().instant += seconds;
}

}  // namespace ironlane::WallClock
