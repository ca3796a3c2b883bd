/*
 * Binds the options directly to the fields of the device, so parsing changes them in place.
 */
#include "platform/device/command_line.h"

#include <CLI/CLI.hpp>

#include "platform/device/device.h"

namespace ironlane {

std::optional<int> readCommandLine(const std::string& about, int argc, char** argv) {
    CLI::App options(about);
    options.add_option("--data-dir", device().dataDir, "The folder of the save")
        ->capture_default_str()
        ->check([](const std::string& folder) { return folder.empty() ? "the folder's name is empty" : ""; });
    options.set_version_flag("--version", device().version);
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help or the version arrive here as exceptions too; exit prints their text
        // and returns 0, and a nonzero status for a faulty option.
        return options.exit(error);
    }
    return std::nullopt;
}

}  // namespace ironlane
