// Times drawn frames of a made-up scene of a given size: lit, fogged and bent like a level, with one material for
// each draw, as so many different models would have. Prints the best frame, the median and the 99th percentile.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader_globals.h"
#include "platform/scene/engine.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

// The defaults stand for what the command line leaves out. An empty `shot` means that no picture
// is written.
struct Options {
    std::pair<int, int> size{540, 1170};
    int triangles = 30'000;
    int draws = 150;
    int frames = 300;
    bool smoothEdges = false;
    std::string shot;
};

Color shade(int index) {
    // The hue counts in turns, and the three sines are about a third of a turn apart. Each channel
    // stays between 0.15 and 0.95, so no piece is black or fully bright; index 0 gives about
    // (0.55, 0.90, 0.20).
    const float hue = static_cast<float>(index) * 0.618f;
    return {0.55f + 0.4f * std::sin(hue * 6.28f), 0.55f + 0.4f * std::sin(hue * 6.28f + 2.1f),
            0.55f + 0.4f * std::sin(hue * 6.28f + 4.2f), 1};
}

/// A closed prism 2 m high of `sides` sides: `4 * sides` triangles.
MeshData prism(int sides, Color color) {
    MeshData mesh;
    const auto corner = [&](int side, float y) {
        // The remainder brings the corner after the last back to exactly the first, so rounding
        // leaves no gap where the prism closes.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(side % sides) / static_cast<float>(sides);
        return Vector3(std::sin(angle), y, std::cos(angle));
    };
    for (int side = 0; side < sides; ++side) {
        const Vector3 a = corner(side, 0), b = corner(side + 1, 0);
        // The middle of the two bottom corners points straight out of the side. All four corners
        // of a side share this normal, so the sides are shaded flat.
        const Vector3 normal = normalize((a + b) / 2.0f);
        const auto at = [&](Vector3 position) {
            return Vertex{.position = position, .normal = normal, .color = color};
        };
        mesh.addQuad(at(a), at(b), at(b + Vector3(0, 2, 0)), at(a + Vector3(0, 2, 0)));
    }
    // The caps have vertices of their own, because their normals point up or down and not
    // sideways. Each is a fan: the centre, then one vertex for each side.
    for (const float y : {0.0f, 2.0f}) {
        const Vector3 normal = y > 0 ? Axis::up : Axis::down;
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({.position = {0, y, 0}, .normal = normal, .color = color});
        for (int side = 0; side < sides; ++side)
            mesh.vertices.push_back({.position = corner(side, y), .normal = normal, .color = color});
        for (std::uint32_t side = 0; side < static_cast<std::uint32_t>(sides); ++side) {
            // The ring starts right after the centre and wraps at its end: with four sides, side 3
            // joins `centre + 4` to `centre + 1`.
            const std::uint32_t here = centre + 1 + side, next = centre + 1 + (side + 1) % sides;
            // The two caps are seen from opposite sides, so they need opposite windings to both
            // face outwards.
            if (y > 0) {
                mesh.indices.insert(mesh.indices.end(), {centre, here, next});
            } else {
                mesh.indices.insert(mesh.indices.end(), {centre, next, here});
            }
        }
    }
    return mesh;
}

/// The ground ahead, a grid of `cells` squares of two triangles.
MeshData ground(int cells) {
    MeshData mesh;
    // Takes about eight times as many rows as columns, since the ground is 220 m long and 30 m
    // wide. Both counts round down, so 100 cells become 3 by 33, or 99 squares. The lower limit of
    // 1 keeps the divisions below valid when `cells` is 0.
    const int across = std::max(1, static_cast<int>(std::sqrt(cells / 8.0f)));
    const int along = std::max(1, cells / across);
    const auto at = [&](int column, int row) {
        const Vector3 position{-15 + 30.0f * static_cast<float>(column) / static_cast<float>(across), 0,
                               -5 + 220.0f * static_cast<float>(row) / static_cast<float>(along)};
        return Vertex{.position = position, .color = {0.42f, 0.44f, 0.5f, 1}};
    };
    for (int row = 0; row < along; ++row)
        for (int column = 0; column < across; ++column)
            mesh.addQuad(at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row));
    return mesh;
}

// Gives every piece a mesh of its own, even where shapes are equal. `index` must differ between
// calls, as it is what sets the tiling of one material apart from the next.
void addDraw(SceneObject& stage, MeshData data, int index, Vector3 position, float scale = 1) {
    auto& renderer = SceneObject::create("piece", &stage).addComponent<MeshRenderer>();
    renderer.object().setPosition(position);
    renderer.object().setLocalScale(Vector3(scale));
    renderer.mesh = std::make_shared<Mesh>(std::move(data));
    // A material of its own keeps the piece out of the merged draw of small meshes.
    renderer.material().tiling = {1 + 0.001f * static_cast<float>(index), 1};
}

void buildScene(const Options& options) {
    SceneObject& stage = SceneObject::create("stage");
    auto& camera = SceneObject::create("camera", &stage).addComponent<Camera>();
    camera.isMain = true;
    camera.object().setPosition({0, 5, -6});
    camera.object().setEulerAngles({14, 0, 0});
    SceneObject::create("sun", &stage).addComponent<Light>().object().setEulerAngles({50, 30, 0});
    ShaderGlobals::setNumber(ShaderGlobals::curveX, 0.1f);
    ShaderGlobals::setNumber(ShaderGlobals::curveY, -6);

    // The ground is one draw; the rest stand on it in rows, spread over the view up to the fog.
    const int pieces = options.draws - 1;
    // With the defaults this is 200 triangles: a ground of 99 squares and prisms of 50 sides. Very
    // small shares are exceeded, as a prism has at least 3 sides and so 12 triangles.
    const int perPiece = options.triangles / options.draws;
    addDraw(stage, ground(perPiece / 2), 0, {});
    // Rounded up, so that a last row that is not full still counts: 149 pieces make 25 rows.
    const int columns = 6, rows = (pieces + columns - 1) / columns;
    for (int piece = 0; piece < pieces; ++piece) {
        const int column = piece % columns, row = piece / columns;
        // Rows from near to the fog, each as wide as the view is at its distance.
        const float distance = 14 + 110.0f * static_cast<float>(row) / static_cast<float>(std::max(1, rows - 1));
        // Subtracting 2.5 centres the six columns. The offset grows with the distance, as the
        // scale below does, so near and far pieces look about equally large and equally spread.
        // The camera stands at z = -6, hence `distance - 6` for the position.
        const float x = (static_cast<float>(column) - 2.5f) * 0.07f * distance;
        addDraw(stage, prism(std::max(3, perPiece / 4), shade(piece)), piece + 1, {x, 0, distance - 6},
                0.03f * distance);
    }
}

int run(const Options& options) {
    device().fitWindow(options.size.first, options.size.second);
    if (const std::string problem = Display::open(Display::Mode::Offscreen); !problem.empty()) {
        fmt::print(stderr, "{}\n", problem);
        return 1;
    }
    // Otherwise as the window would be: without multisampling on the software driver.
    if (options.smoothEdges) Display::setSmoothEdges(true);
    buildScene(options);

    std::vector<double> milliseconds;
    // The 30 frames with negative numbers are drawn like the others but not recorded, so that
    // first-time work stays out of the results.
    for (int frame = -30; frame < options.frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        // The fixed time step gives the scene the same progress in each frame, however long
        // drawing takes. `finish` and `present` count towards the measured time.
        Engine::runFrame(1.0f / 60, true);
        Display::finish();
        Display::present();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        if (frame >= 0) milliseconds.push_back(taken.count());
    }
    // Taken after the loop, so that reading and writing the picture is not timed.
    if (!options.shot.empty() && !Display::capture().savePng(options.shot)) {
        fmt::print(stderr, "cannot write {}\n", options.shot);
        return 1;
    }
    // The best frame and the percentiles below are read by position, so this must come first.
    std::ranges::sort(milliseconds);
    const auto at = [&](double share) {
        // Rounds down to a measured frame instead of mixing two. Of 300 frames the median is at
        // index 149 and the 99th percentile at 296; with a single frame all three figures are the
        // same.
        return milliseconds[static_cast<std::size_t>(share * static_cast<double>(milliseconds.size() - 1))];
    };
    // The printed triangles and draws are those that the display counted, which can differ from
    // the numbers asked for.
    const Display::Counters counters = Display::counters();
    fmt::print("{}x{}, {} triangles in {} draws, {} frames: best {:.2f} ms, median {:.2f} ms, p99 {:.2f} ms\n",
               options.size.first, options.size.second, counters.triangles, counters.draws, milliseconds.size(),
               milliseconds.front(), at(0.5), at(0.99));
    return 0;
}

}  // namespace
}  // namespace ironlane

int main(int argc, char** argv) {
    CLI::App app("Times drawn frames of a made-up scene of a given size.");
    ironlane::Options options;
    app.add_option("--size", options.size, "Width and height in pixels")->delimiter('x');
    app.add_option("--triangles", options.triangles, "In the whole frame")->check(CLI::Range(100, 2'000'000));
    // At least two, because the ground takes one draw and `buildScene` divides the triangles by
    // this number.
    app.add_option("--draws", options.draws, "Draw calls in the frame")->check(CLI::Range(2, 10'000));
    app.add_option("--frames", options.frames, "Frames measured, after 30 to warm up")->check(CLI::Range(1, 100'000));
    app.add_option("--shot", options.shot, "A PNG of the last frame");
    app.add_flag("--smooth-edges", options.smoothEdges, "Multisamples the scene's edges, also on the software driver");
    // Returns from `main` on a wrong argument or a request for help, before any window or scene
    // exists.
    CLI11_PARSE(app, argc, argv);
    // The status is kept so that `resetGlobals` runs after a failure as well.
    const int status = ironlane::run(options);
    ironlane::resetGlobals();
    return status;
}
