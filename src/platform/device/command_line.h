#pragma once

#include <optional>
#include <string>

namespace ironlane {

/// Reads the game's options into `device()`: `--data-dir` and `--version`. Returns the exit status when the program
/// should end at once, after help, the version or a faulty option.
std::optional<int> readCommandLine(const std::string& about, int argc, char** argv);

}  // namespace ironlane
