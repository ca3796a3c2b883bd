/*
 * Projects the triangles of each block along the sun's direction onto the ground plane y = 0,
 * marks the cells they cover in a grid finer than the picture, and averages those cells into soft
 * shadows. castShadows puts the blocks end to end and casts them all before paintPng asks for the
 * first colour, since a shadow can reach into the next block. Rows wrap round so that the picture
 * can repeat along the track.
 */
#include "bake/levels/shadow_map.h"

#include <nlohmann/json.hpp>

#include "bake/levels/picture.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_data.h"

namespace ironlane::bake {
namespace {

constexpr Vector3 sunAngles{55, 40, 0};
constexpr Vector3 shadowColor{0.66f, 0.69f, 0.82f};
constexpr float lowestCaster = 0.3f;  ///< Metres; road markings cast nothing.
constexpr int columns = 256, rows = 1024;
constexpr int samples = 2;  ///< Along each side of a pixel.

/// Which points of the ground are in shadow. It wraps round along the track.
class Ground {
public:
    // Grid cells per metre: across the road 256 * 2 / 64 = 8, along it 2048 divided by the length,
    // so a longer round of blocks gets coarser shadows.
    explicit Ground(float length) : perMetre(columns * samples / shadowMapWidth, rows * samples / length) {}

    void cast(const MeshData& mesh, float z) {
        const Vector3 sun = fromEuler(sunAngles) * Axis::forward;
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            std::array<Vector2, 3> corners;
            float top = 0;
            for (int corner = 0; corner < 3; ++corner) {
                const Vector3 point = mesh.vertices[mesh.indices[first + corner]].position;
                // Slides the point along the sun's ray until y is 0. With y = 2 and sun.y = -0.8
                // it moves by 2.5 times the sun's direction, which lowers it by exactly 2.
                const Vector3 fallen = point - sun * (point.y / sun.y);
                // Half the width is added so that x = 0, the middle of the map, lands on cell 32 *
                // 8 = 256 of 512.
                corners[corner] = Vector2(fallen.x + shadowMapWidth / 2, fallen.z + z) * perMetre;
                top = std::max(top, point.y);
            }
            // The highest corner decides, so a wall that stands on the ground still casts its
            // whole shadow.
            if (top > lowestCaster) fill(corners);
        }
    }

    /// 0 in the sun, 1 deep in shadow, and soft in between.
    float shadeAt(float u, float v) const {
        // The window is 4 by 4 cells, twice as wide as a pixel, so neighbouring pixels overlap and
        // edges blur. For pixel column 10, u * 512 is 21 and cells 19 to 22 count, around the
        // pixel's own 20 and 21.
        const int column = toInt(u * columns * samples), row = toInt(v * rows * samples);
        int dark = 0;
        for (int down = -samples; down < samples; ++down) {
            for (int across = -samples; across < samples; ++across)
                dark += shaded[indexOf(column + across, row + down)];
        }
        // The map repeats sideways too, so it fades out toward its edges.
        return static_cast<float>(dark) / (4 * samples * samples) * clamp01(std::min(u, 1 - u) * 10);
    }

private:
    static std::size_t indexOf(int column, int row) {
        // The second remainder brings negative rows back into range: row -1 becomes 2047.
        constexpr int height = rows * samples;
        return (row % height + height) % height * columns * samples + clamp(column, 0, columns * samples - 1);
    }

    void fill(const std::array<Vector2, 3>& corners) {
        const Vector2 low = min(corners[0], min(corners[1], corners[2])),
                      high = max(corners[0], max(corners[1], corners[2]));
        // Rows may lie outside the grid, because indexOf wraps them. Columns are cut to the grid
        // instead, or clamping would smear far shadows onto the edge.
        for (int row = toInt(std::floor(low.y)); row <= high.y; ++row) {
            for (int column = std::max(toInt(low.x), 0); column <= high.x && column < columns * samples; ++column) {
                int sides = 0;
                for (int corner = 0; corner < 3; ++corner) {
                    const Vector2 edge = corners[(corner + 1) % 3] - corners[corner];
                    const Vector2 offset = Vector2(column, row) + 0.5f - corners[corner];
                    sides += edge.x * offset.y > edge.y * offset.x;
                }
                // A cell's centre is inside when it lies on the same side of all three edges.
                // Which side that is depends on the winding, so both 0 and 3 count.
                if (sides == 0 || sides == 3) shaded[indexOf(column, row)] = true;
            }
        }
    }

    Vector2 perMetre;
    std::vector<bool> shaded = std::vector<bool>(columns * rows * samples * samples);
};

/// The shapes of a template's root node.
MeshData meshOf(const Source& block, const Step& step) {
    const auto baked = nlohmann::json::parse(readFile(step.assetsDir + "/templates/" + block.text() + ".json"));
    for (const auto& component : baked.at("components")) {
        // The first MeshRenderer found is the one that casts.
        if (component["type"] != "MeshRenderer") continue;
        return MeshData::fromFile(readFile(step.assetsDir + '/' + component["values"].value("mesh", "") + ".mesh"))
            .value();
    }
    block.fail("the block has no shapes");
}

}  // namespace

std::string castShadows(const Source& theme, const Step& step) {
    const auto blocks = theme.at("blocks").items();
    const auto blockLength = static_cast<float>(theme.at("blockLength").number());
    // The grid must be as long as all the blocks together, so that a shadow that runs past the
    // last block falls on the first.
    Ground ground(blockLength * static_cast<float>(blocks.size()));
    for (std::size_t index = 0; index < blocks.size(); ++index)
        ground.cast(meshOf(blocks[index], step), blockLength * static_cast<float>(index));
    return paintPng(columns, rows,
                    [&](float u, float v) { return lerp(Vector3(1), shadowColor, ground.shadeAt(u, v)); });
}

}  // namespace ironlane::bake
