#include <fmt/core.h>

#include <map>
#include <set>

#include "modes/board/shai_zi.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/templates.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

/// The pips that a player sees on top: the separate patches of the mesh that lie just above the upper side.
int pipsOnTop(const SceneObject& die) {
    const MeshData& mesh = die.component<MeshRenderer>()->mesh->data();
    const float top = die.position().y + die.component<BoxCollider>()->size().y / 2 + 0.001f;
    std::set<unsigned> corners;
    std::set<std::pair<unsigned, unsigned>> edges;
    int sides = 0;
    for (std::size_t at = 0; at < mesh.indices.size(); ++at) {
        const unsigned corner = mesh.indices[at];
        if (die.pointToWorld(mesh.vertices[corner].position).y < top) continue;
        const unsigned next = mesh.indices[at % 3 == 2 ? at - 2 : at + 1];
        corners.insert(corner);
        edges.insert(std::minmax(corner, next));
        ++sides;
    }
    // Corners - edges + triangles is 1 for every patch without holes.
    return static_cast<int>(std::ssize(corners) - std::ssize(edges)) + sides / 3;
}

/// The dice stage alone, without the game around it.
class DieTest : public EngineTest {
protected:
    DieTest() {
        framesPerSecond = 10;
        Random::seed(1);
    }

    /// Returns the face that is read, after checking that the die lies in time and shows that face.
    int roll(std::optional<int> face, bool withAGlow = false) {
        SceneObject& object = *Templates::instantiate(ShaiZi::templatePath(face), &floor);
        // A child that is no side, and stands above them all.
        if (withAGlow) SceneObject::create("glow", &object).setLocalPosition({0, 3, 0});
        auto& die = object.addComponent<ShaiZi>();
        die.launch();
        const RigidBody& body = *object.component<RigidBody>();
        int frame = 0;
        for (; frame < 5 * framesPerSecond && !body.isSleeping(); ++frame) runFrames();
        slowestRest = std::max(slowestRest, static_cast<double>(frame) / framesPerSecond);

        EXPECT_TRUE(body.isSleeping());
        const float halfEdge = object.component<BoxCollider>()->size().y / 2;
        EXPECT_NEAR(object.position().y - floor.position().y, halfEdge, 0.02f) << "It must lie flat on the floor";
        const int read = die.upperFace();
        EXPECT_EQ(pipsOnTop(object), read);
        object.destroyNow();
        return read;
    }

    SceneObject& floor = *Templates::instantiate("Entities/DaFuWong/DaFuWong_ShaiZi")->find("floor");
    double slowestRest = 0;  ///< Seconds from a throw until the die lay still, at most.
};

TEST_F(DieTest, AThousandThrowsComeToRestWithinFiveSecondsAndAreFair) {
    std::map<int, int> counts;
    for (int number = 0; number < 1000; ++number) ++counts[roll(std::nullopt)];
    for (int face = 1; face <= 6; ++face) {
        EXPECT_GE(counts[face], 120) << face;
        EXPECT_LE(counts[face], 220) << face;
        RecordProperty(fmt::format("face{}", face), counts[face]);
    }
    RecordProperty("slowestRestSeconds", fmt::format("{:.1f}", slowestRest));
}

TEST_F(DieTest, ADesignatedDieShowsItsFaceHoweverItFalls) {
    for (int face = 1; face <= 6; ++face) {
        for (int number = 0; number < 15; ++number) EXPECT_EQ(roll(face), face);
    }
}

TEST_F(DieTest, AChildThatIsNoSideIsNotRead) {
    for (int number = 0; number < 20; ++number) roll(std::nullopt, true);
}

}  // namespace
}  // namespace ironlane
