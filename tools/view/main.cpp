/*
 * Turns command-line options into one PNG, a sheet of cells, or else checks the components of
 * templates and reports through the exit status. The parser writes straight into one options
 * object, which the rest reads, while a copy for each template takes that template's path and
 * angles. Each template is played twice: once to gather the points the camera must cover at all
 * times, then again for the pictures. Failures travel as `std::runtime_error` up to the entry
 * point, which prints them and returns 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fnmatch.h>

#include "app/game_components.h"
#include "platform/device/log.h"
#include "platform/scene/globals.h"
#include "platform/scene/templates.h"
#include "view/portrait.h"

namespace ironlane {
namespace {

using namespace portrait;

struct Options {
    std::vector<std::string> patterns;
    std::string output = "view.png";
    Subject subject;
    View view{.background = {0.55f, 0.66f, 0.8f, 1}};
    std::vector<float> angles{35};
    std::vector<float> times{0};
    float reach = 0;
    int columns = 0;
    bool verifies = false;
};

// Binds the options to the parser by reference, so `options` must outlive the parse. Values given
// for a list replace its default: `-a 0,90` drops the 35. A background that cannot be parsed
// leaves the colour as it was.
void describe(CLI::App& app, Options& options) {
    using Triple = std::array<float, 3>;
    View& view = options.view;
    app.add_option("templates", options.patterns, "Paths, or quoted patterns such as 'Entities/Cars/*'");
    app.add_option("-o,--output", options.output, "The PNG: one cell for each template, time and angle");
    app.add_option("-a,--angles", options.angles, "Degrees round it: 0 shows the front, 90 the right side")
        ->delimiter(',');
    app.add_option("-t,--times", options.times, "Seconds into the clip or effect, rising")->delimiter(',');
    app.add_option("-c,--clip", options.subject.clip, "A clip or animator state to play");
    app.add_option("--set", options.subject.parameters, "An animator parameter and its value");
    app.add_option("--attach", options.subject.attachments, "A node and a template to put on it");
    app.add_option("--show", options.subject.shown, "Nodes to switch on")->delimiter(',');
    app.add_option("--hide", options.subject.hidden, "Nodes to switch off")->delimiter(',');
    app.add_option("--pitch", view.pitch, "Degrees above it");
    app.add_option("--fov", view.fieldOfView, "The vertical field of view in degrees");
    app.add_option("--fill", view.fill, "The share of a cell that it spans");
    app.add_option("--reach", options.reach, "Also takes in this many metres around the origin (3 without a mesh)");
    app.add_option("--width", view.width, "Of a cell, in pixels")->check(CLI::Range(1, 4096));
    app.add_option("--height", view.height, "Of a cell, in pixels")->check(CLI::Range(1, 4096));
    app.add_option("--columns", options.columns, "Cells in a row");
    app.add_option_function<Triple>(
           "--eye", [&](Triple p) { view.eye = Vector3(p[0], p[1], p[2]); }, "A fixed camera position")
        ->delimiter(',');
    app.add_option_function<Triple>(
           "--target",
           [&](Triple p) {
               view.target = {p[0], p[1], p[2]};
           },
           "Where that camera looks")
        ->delimiter(',');
    app.add_option_function<std::string>(
        "--background", [&](const std::string& text) { view.background = parseColor(text).value_or(view.background); },
        "#rrggbb or #rrggbbaa");
    app.add_flag("--verify", options.verifies, "Checks the components of the templates (all by default) instead");
}

std::vector<std::string> matchingPaths(const std::vector<std::string>& patterns) {
    const auto all = Templates::paths();
    std::vector<std::string> found;
    for (const std::string& pattern : patterns) {
        const std::size_t before = found.size();
        std::ranges::copy_if(all, std::back_inserter(found),
                             [&](const std::string& path) { return fnmatch(pattern.c_str(), path.c_str(), 0) == 0; });
        if (found.size() == before) throw std::runtime_error("no template matches \"" + pattern + "\"");
    }
    return found;
}

int verify(const std::vector<std::string>& paths) {
    registerGameComponents();
    // A set prints the faults in sorted order, and one that several templates share only once.
    std::set<std::string> faults;
    for (const std::string& path : paths)
        std::ranges::copy(Templates::faults(path), std::inserter(faults, faults.end()));
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : 1;
}

/// All that the subject covers at any of the times, so that the camera stands still in a strip.
std::vector<Vector3> pointsToFrame(const Options& options) {
    // A sitting's clock cannot run back, so the times are played through on a sitting of their
    // own, which is gone before the one for the pictures is made.
    Sitting rehearsal(options.subject);
    std::vector<Vector3> points;
    for (const float time : options.times) {
        rehearsal.runUntil(time);
        std::ranges::copy(rehearsal.points(), std::back_inserter(points));
    }
    // The 3 metres stand in only if no mesh gave a point and no reach was asked for, since framing
    // needs at least one point. A reach adds two points on each axis, six in all.
    const float reach = points.empty() && options.reach == 0 ? 3 : options.reach;
    for (int axis = 0; reach > 0 && axis < 3; ++axis) {
        points.emplace_back()[axis] = reach;
        points.emplace_back()[axis] = -reach;
    }
    fmt::print("{}: {} triangles\n", options.subject.path, rehearsal.triangleCount());
    return points;
}

// Takes the options by value because it overwrites the path and the yaw. Angles vary fastest: two
// times and three angles give three cells of the first time, then three of the second. Times must
// rise, as an earlier one would show the moment already reached.
void addCells(Options options, const std::string& path, std::vector<Image>& cells) {
    options.subject.path = path;
    const auto framed = pointsToFrame(options);
    Sitting sitting(options.subject);
    for (const float time : options.times) {
        sitting.runUntil(time);
        for (const float angle : options.angles) {
            options.view.yaw = angle;
            cells.push_back(sitting.take(options.view, framed));
        }
    }
}

// Fills rows from the left, top row first. Needs at least one cell, and all of them the size of
// the first.
Image sheetOf(const std::vector<Image>& cells, int columns) {
    const int count = static_cast<int>(cells.size()), width = cells[0].width, height = cells[0].height;
    // Up to four cells stand in one row; more make a sheet wider than it is high in cells. Twelve
    // give the root of 18, about 4.24, so 5 columns, and (12 + 4) / 5 = 3 rows, the last one part
    // filled.
    if (columns < 1) columns = count <= 4 ? count : toInt(std::ceil(std::sqrt(count * 1.5)));
    Image sheet(columns * width, (count + columns - 1) / columns * height);
    for (int index = 0; index < count; ++index)
        sheet.paste(index % columns * width, index / columns * height, cells[index]);
    return sheet;
}

int run(const Options& options) {
    // Pictures are taken without the game's own components, which expect a running game; the log would list them all.
    Log::setPrinting(false);
    if (options.verifies)
        return verify(options.patterns.empty() ? Templates::paths() : matchingPaths(options.patterns));
    if (options.patterns.empty()) throw std::runtime_error("name a template, or ask for --help");
    // Cameras need the display before the first picture; the check above returns earlier and does
    // without one.
    openStudio();
    std::vector<Image> cells;
    for (const std::string& path : matchingPaths(options.patterns)) addCells(options, path, cells);
    if (!sheetOf(cells, options.columns).savePng(options.output))
        throw std::runtime_error("cannot write " + options.output);
    return 0;
}

}  // namespace
}  // namespace ironlane

int main(int argc, char** argv) {
    CLI::App app("Pictures Ironlane's templates.");
    ironlane::Options options;
    ironlane::describe(app, options);
    CLI11_PARSE(app, argc, argv);
    // Stays 1 unless the run returns a status of its own. For `--help` or a bad argument the parse
    // macro has already returned from here.
    int status = 1;
    try {
        status = ironlane::run(options);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // Comes after the try block, so the sittings and images of the run are gone by now, whether it
    // succeeded or threw a runtime error.
    ironlane::resetGlobals();
    return status;
}
