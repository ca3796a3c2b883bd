#pragma once

#include <CLI/CLI.hpp>

#include "drive/rig.h"

namespace ironlane::drive {

/// The options of every program that runs the game on a rig. `options` must outlive the parsing.
inline void addRigOptions(CLI::App& app, Options& options) {
    const auto setSize = [&options](const std::array<int, 2>& size) {
        options.width = size[0];
        options.height = size[1];
    };
    app.add_option("--data-dir", options.dataDir, "The folder of the save")->required();
    app.add_option_function<std::array<int, 2>>("--size", setSize, "Of the screen in pixels [540x1170]")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
    app.add_option("--locale", options.locale, "In place of the system's, such as ja_JP");
}

}  // namespace ironlane::drive
