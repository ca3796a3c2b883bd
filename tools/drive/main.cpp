/*
 * Reads the options, then feeds each line of standard input to a `Driver` and prints its answer,
 * until the input ends. A command that fails is reported only in its answer; the exit status tells
 * of a failed start.
 */
#include <ctime>
#include <iostream>

#include "drive/command_line.h"
#include "drive/driver.h"
#include "platform/device/log.h"

namespace ironlane::drive {
namespace {

double parseInstant(const std::string& text) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
    // `strptime` returns null on a mismatch, and otherwise the first character that it did not
    // read, so trailing text is refused too.
    if (!end || *end) throw CLI::ValidationError("--now", "expected an instant such as 2026-01-05T12:00:00Z");
    // `timegm` takes the fields as UTC, where `mktime` would apply the local time zone.
    return static_cast<double>(timegm(&fields));
}

void answerCommands(const Options& options) {
    Driver driver(options);
    // `std::endl` flushes, so a program that waits on a pipe gets each answer before it sends the
    // next command. Bytes that are not UTF-8 are replaced, where `dump` would by default throw.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << driver.run(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace
}  // namespace ironlane::drive

int main(int argc, char** argv) {
    using namespace ironlane;
    drive::Options options;
    CLI::App app("Plays Ironlane by commands from standard input, and answers each with a line of JSON.");
    drive::addRigOptions(app, options);
    app.add_option("--seed", options.seed, "Of the game's random numbers")->capture_default_str();
    app.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.now = drive::parseInstant(text); },
        "The wall clock at the start [2026-01-05T12:00:00Z]");
    app.add_flag("--draw", options.draw, "Draw every frame");
    app.add_flag("--paced", options.paced, "Start frames no faster than 60 a second, as the game's window does");
    CLI11_PARSE(app, argc, argv);
    try {
        drive::answerCommands(options);
        return EXIT_SUCCESS;
    } catch (const StartUpError& error) {
        Log::error("{}", error.what());
        return EXIT_FAILURE;
    }
}
