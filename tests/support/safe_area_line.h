#pragma once

#include "platform/device/log.h"

namespace ironlane {

/// The window manager reports its safe area at error level as it starts. Takes that line of two numbers, and leaves
/// any other error to fail the test.
inline void takeSafeAreaLine() {
    for (const std::string& line : Log::takeErrors()) {
        if (line.find_first_not_of("0123456789. ") != line.npos) Log::write(Log::Level::Error, line);
    }
}

}  // namespace ironlane
