/*
 * Tours the game's windows, saves a picture of each when a folder is given, and prints their
 * faults after the locale. The exit code is a failure when there was a fault or the tour threw an
 * exception.
 */
#include <fmt/core.h>

#include "drive/command_line.h"
#include "framework/ui/base_window.h"
#include "gallery/faults.h"
#include "gallery/gallery.h"
#include "platform/device/log.h"

namespace ironlane::drive {
namespace {

/// False when one has a fault.
bool pictureWindows(const Options& options, const std::string& folder) {
    Driver driver(options);
    int count = 0;
    bool isSound = true;
    Gallery(driver, [&](BaseWindow& window, const std::string& caption) {
        // Two digits keep the files in the order of the tour, as in "01 MainWindow, battle.png".
        if (!folder.empty()) driver.rig.saveShot(fmt::format("{}/{:02} {}.png", folder, ++count, caption));
        for (const std::string& fault : findFaults(window)) {
            fmt::print("{} {}\n", options.locale, fault);
            // A fault is noted without stopping the tour, so one run lists the faults of all
            // windows it reaches.
            isSound = false;
        }
    }).tour();
    return isSound;
}

}  // namespace
}  // namespace ironlane::drive

int main(int argc, char** argv) {
    using namespace ironlane;
    drive::Options options;
    std::string folder;
    CLI::App app("Opens every window of the running game, starting from an empty save, and lists its faults.");
    drive::addRigOptions(app, options);
    app.add_option("-o,--output", folder, "The folder for a picture of each window")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    // Keeps the game's log out of the list of faults.
    Log::setPrinting(false);
    try {
        return drive::pictureWindows(options, folder) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
