/*
 * Checks the data behind drawing without looking at a picture: mesh files, texture sampling, the
 * order of a draw list and the number of living particles. The first three work on plain objects,
 * while the particle tests run engine frames and count. Those counts rest on the style's default
 * lifetime, which is 1 s as the figures show.
 */
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_data.h"
#include "platform/render/particle_system.h"
#include "platform/render/texture.h"
#include "platform/scene/game_time.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

TEST(MeshFile, KeepsAMeshAndRefusesDamage) {
    MeshData mesh;
    // The vertex has a different value in each field that is compared, so fields that swap places
    // in the file would be noticed.
    mesh.addQuad({{1, 2, 3}, Axis::left, {1, 0.2f, 0, 1}, {0.25f, 7}, 0.6f, 1}, {}, {}, {});
    const std::string file = mesh.toFile();
    const MeshData read = MeshData::fromFile(file).value();
    EXPECT_EQ(read.indices, mesh.indices);
    EXPECT_EQ(read.vertices[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(read.vertices[0].uv, Vector2(0.25f, 7));
    EXPECT_THAT(read.vertices[0].normal, IsNear(Axis::left));
    EXPECT_THAT(Vector3(read.vertices[0].color.g, read.vertices[0].gloss, read.vertices[0].glow),
                IsNear({0.2f, 0.6f, 1}));

    // A file cut short at any length, even to nothing, has to be refused rather than read in part.
    for (std::size_t size = 0; size < file.size(); ++size) EXPECT_FALSE(MeshData::fromFile(file.substr(0, size)));
    // With 70000 vertices the last valid index is 69999, so this one is refused until another
    // vertex is added. It also exceeds 65535, so it survives only if indices are stored in more
    // than 16 bits.
    mesh.indices.back() = 70000;
    mesh.vertices.resize(70000);
    EXPECT_FALSE(MeshData::fromFile(mesh.toFile()));
    mesh.vertices.emplace_back();
    EXPECT_EQ(MeshData::fromFile(mesh.toFile()).value().indices, mesh.indices);
}

TEST(Texture, SamplesBilinearlyAndWrapsOrClamps) {
    Image image(1, 2);
    image.set(0, 1, Colors::red);
    const Texture repeating(image, {.repeats = true});
    const Texture clamped(image);
    // The two texel centres lie at v = 0.25 and 0.75. At v = 1 the repeating texture blends the
    // last row with the first and gives 0.5, while the clamped one stays at 1. Wrapping takes 3.25
    // to 0.25 and -0.25 to 0.75.
    const struct {
        float v, repeated, stretched;
    } cases[]{{0.25f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0.75f, 1, 1}, {1, 0.5f, 1}, {3.25f, 0, 1}, {-0.25f, 1, 0}};
    for (const auto& [v, repeated, stretched] : cases) {
        EXPECT_FLOAT_EQ(repeating.sample(0.5f, v).r, repeated) << v;
        EXPECT_FLOAT_EQ(clamped.sample(0.5f, v).r, stretched) << v;
    }
}

TEST(DrawList, SortsSolidsByTexturesInTheOrderTheyWereMadeNotByWhereTheyLie) {
    // A texture made later may lie at a lower address, as where the heap puts it changes from run to run.
    auto stand = std::make_shared<Texture>(Image(1, 1));
    const auto early = std::make_shared<Texture>(Image(1, 1));
    // Freeing the first texture only now leaves a hole below the second one, which the third may
    // then fill. That makes the later texture the one with the lower address.
    stand.reset();
    const auto late = std::make_shared<Texture>(Image(1, 1));
    if (late.get() > early.get()) GTEST_SKIP() << "this heap gives no texture a lower address than an earlier one";

    Mesh square;
    MeshData& shape = square.rebuild();
    shape.addQuad({.position = {-1, -1, 10}}, {.position = {-1, 1, 10}}, {.position = {1, 1, 10}},
                  {.position = {1, -1, 10}});
    Material first, second;
    first.texture = early;
    second.texture = late;
    const View view{.worldToClip = glm::perspectiveLH_NO(1.0f, 1.0f, 0.5f, 100.0f)};
    DrawList list(view);
    // Both draws use the same mesh and are added in the wrong order, so only the age of their
    // textures can put the first material in front.
    list.add(square, second);
    list.add(square, first);
    ASSERT_EQ(list.sorted().size(), 2);
    EXPECT_EQ(list.sorted()[0].material, &first);
}

class Particles : public EngineTest {
protected:
    ParticleSystem& addSystem(const ParticleStyle& style, SceneObject* parent = nullptr) {
        SceneObject& node = SceneObject::create("system", parent);
        // The node is inactive while the component is added, so the system starts with its style
        // already in place and not with the defaults.
        node.setActive(false);
        auto& system = node.addComponent<ParticleSystem>();
        system.style = style;
        node.setActive(true);
        return system;
    }
};

TEST_F(Particles, ABurstWaitsForItsDelayAndHappensOnce) {
    const auto& system = addSystem({.delay = 0.5f, .burst = 9});
    runSeconds(0.4f);
    EXPECT_EQ(system.particleCount(), 0);
    runSeconds(0.2f);
    EXPECT_EQ(system.particleCount(), 9);
    // With time stopped the particles must not age, however many frames run.
    Time::setScale(0);
    runSeconds(3);
    EXPECT_EQ(system.particleCount(), 9);
    Time::setScale(1);
    runSeconds(1);
    // The particles born at 0.5 s have died by now, and a count of 0 also shows that no second
    // burst followed.
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(Particles, StoppingAStreamReachesTheSystemsBelowAndLetsParticlesLiveOn) {
    auto& parent = addSystem({});
    const auto& stream = addSystem({.loop = true, .rate = 40}, &parent.object());
    runSeconds(2);
    // A rate of 40 with a lifetime of 1 s settles at 40 particles. Half a second after the stop
    // the older half has died, which leaves 20.
    EXPECT_NEAR(stream.particleCount(), 40, 1);
    parent.stop();
    runSeconds(0.5f);
    EXPECT_NEAR(stream.particleCount(), 20, 1);
    parent.play();
    runSeconds(1);
    EXPECT_NEAR(stream.particleCount(), 40, 1);
}

}  // namespace
}  // namespace ironlane
