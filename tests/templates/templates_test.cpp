/*
 * Bakes small YAML sources with the real BAKE_TEMPLATES program and checks what comes out: the
 * JSON and mesh files, the objects that Templates::instantiate builds, or the complaints. A bake
 * overwrites the same test.yaml under dataDir, so a later one replaces the source of an earlier
 * one. Faults in shapes, nodes and assemblies come from the bake itself, while wrong component
 * names and values pass it and show up in Templates::faults.
 */
#include "platform/scene/templates.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/render/mesh_data.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/fields.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes in onCreate what its partner's amount was at that moment. A value of -1 afterwards means
// that onCreate never ran, and 0 that there was no partner or that its fields weren't loaded yet.
struct Probe final : Component {
    void loadFields(const Fields& fields) override {
        fields.read("amount", amount);
        fields.read("size", size);
        fields.read("partner", partner);
    }
    void onCreate() override { partnerAmountAtCreation = partner ? partner->amount : 0; }

    float amount = 0;
    Vector3 size;
    Ref<Probe> partner;
    float partnerAmountAtCreation = -1;
};

class TemplatesTest : public EngineTest {
protected:
    // The assets folder moves to the test's own data, so that Templates reads what the bake wrote
    // there. Probe has to be registered before a template that names it is instantiated.
    TemplatesTest() {
        device().assetsDir = dataDir + "/assets";
        registerComponent<Probe>();
        Files::makeFolders(dataDir + "/content/templates");
    }

    /// Returns what the bake complained of.
    std::string bake(std::string_view source) const {
        Files::write(dataDir + "/content/templates/test.yaml", source);
        const auto command =
            fmt::format("'{0}' '{1}/content' '{1}/assets' '{1}/names' 2>'{1}/errors'", BAKE_TEMPLATES, dataDir);
        const bool failed = std::system(command.c_str()) != 0;
        const std::string errors = Files::read(dataDir + "/errors").value();
        // The exit status and the error text must agree: a failure without a message, or a message
        // from a bake that succeeded, fails the test.
        EXPECT_EQ(failed, !errors.empty());
        return errors;
    }

    // The part becomes the whole template "Shape", so it has to be a YAML mapping in braces.
    Json bakedRoot(const std::string& part) const {
        EXPECT_EQ(bake("templates: {Shape: " + part + "}"), "");
        return Json::parse(Assets::read("templates/Shape.json").value());
    }

    // Wraps one shape in a parts list and follows the mesh name in the root's first component to
    // the file. The name is stored without its ".mesh" ending.
    MeshData meshOf(const std::string& part) const {
        const std::string mesh = bakedRoot("{parts: [" + part + "]}")["components"][0]["values"]["mesh"];
        return MeshData::fromFile(Assets::read(mesh + ".mesh").value()).value();
    }
};

// The root's Probe refers to hand_l, which lies two levels below it. Its onCreate can see the
// amount 6, from reach 3 times 2, only if the fields of the whole tree are loaded before the first
// callback.
TEST_F(TemplatesTest, TheWholeInstanceStandsBeforeAnyCreationCallback) {
    ASSERT_EQ(bake(R"(
values: {shared: {amount: 1, size: [1, 2, 3]}}
assemblies:
  arm: {params: {reach: 1}, parts: [{node: hand_$s, at: [reach, 0, 0], components: {Probe: {<<: $shared, amount: $(reach * 2)}}}]}
templates:
  Rigs/Figure:
    at: [0, 1, 0]
    components: {Probe: {partner: hand_l}}
    parts:
      - {node: arm_$side, use: arm, reach: 3, at: [1, 0, 0], turn: [0, -90, 0], mirror: x}
      - {into: hand_r, active: false}
)"),
              "");
    SceneObject& parent = SceneObject::create("parent");
    parent.setPosition({0, 0, 10});
    const SceneObject* figure = Templates::instantiate("Rigs/Figure", &parent);

    EXPECT_EQ(figure->name(), "Figure");
    EXPECT_EQ(figure->component<Probe>()->partnerAmountAtCreation, 6);
    const SceneObject* hand = figure->find("arm_left/hand_l");
    // The figure stands at (0, 1, 10). The left arm starts at x = -1, and its turn points the
    // hand's reach of 3 along z, which gives (-1, 1, 13).
    EXPECT_THAT(hand->position(), IsNear(Vector3(-1, 1, 13)));
    // The mirrored side is placed by position and rotation, and no negative scale is left on it.
    EXPECT_THAT(hand->worldScale(), IsNear(Vector3(1)));
    EXPECT_THAT(hand->component<Probe>()->size, IsNear(Vector3(1, 2, 3)));
    // hand_r is made inactive by the template, so its onCreate hasn't run and the initial -1
    // remains.
    EXPECT_EQ(figure->findDeep("hand_r")->component<Probe>()->partnerAmountAtCreation, -1);
    EXPECT_EQ(Templates::instantiate("Rigs/Nobody"), nullptr);
}

// The expected volumes follow from the sizes. A four-sided cylinder of radius 1 has a square base
// of area 2, so height 2 gives 4, and a cone of height 3 on the same base gives 2. The last case
// makes 3 repeats, 2 around the axis and 4 by mirroring in x and z, so 24 unit boxes.
TEST_F(TemplatesTest, EveryClosedShapeFacesOutwardAndHasItsVolume) {
    const std::pair<std::string, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: [1, 2, 3], bevel: 0.1, flip: x}", 5.89f},
        {"{box: [2, 2, 20], paint: {checker: ['#000000', '#ffffff']}}", 80},
        {"{wedge: [2, 1, 4]}", 4},
        {"{cylinder: [1, 2], sides: 4, axis: -x}", 4},
        {"{cone: [1, 3], sides: 4, axis: z}", 2},
        {"{sphere: [1, 2, 3], sides: 40, rings: 30}", 24.96f},
        {"{lathe: [[2, 0], [2, 1], [1, 1], [1, 0], [2, 0]], sweep: 180, sides: 2, axis: x, at: 3}", 3},
        {"{rod: [[0, 0, 0], [0, 2, 0]], radius: 1, sides: 4}", 4},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, axis: x}", 6},
        {"{loft: [[0, 2, 0, 1], [1, 2, 0, 1], [3, 2, 0, 2]]}", 8},
        {"{box: 1, repeat: 3, step: 2, radial: 2, mirror: xz}", 24},
    };
    for (const auto& [part, expected] : cases) {
        const MeshData mesh = meshOf(part);
        float volume = 0;
        for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
            const auto corner = [&](int index) { return mesh.vertices[mesh.indices[at + index]]; };
            const Vector3 facing =
                cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            // Each triangle and the origin span a tetrahedron with a signed volume. Over a closed
            // mesh that faces outward these add up to the volume inside, while triangles wound the
            // other way would count as negative.
            volume += dot(corner(0).position, facing) / 6;
            // The stored normal must lie on the same side as the one that the winding gives.
            ASSERT_GE(dot(facing, corner(0).normal), 0) << part;
        }
        EXPECT_NEAR(volume, expected, 0.02f) << part;
    }
}

TEST_F(TemplatesTest, LongShapesAreCutSoThatTheyBend) {
    const MeshData road = meshOf("{plane: [13, 40]}");
    for (std::size_t at = 1; at < road.indices.size(); ++at) {
        // Compares each corner with the first corner of its own triangle: for index 7, 7 - 7 % 3
        // is 6. No triangle may stretch more than 4 along z, with a little room for rounding.
        const float gap =
            road.vertices[road.indices[at]].position.z - road.vertices[road.indices[at - at % 3]].position.z;
        EXPECT_LE(std::abs(gap), 4.001f);
    }
    EXPECT_THAT(road.bounds().size(), IsNear(Vector3(13, 0, 40)));
}

TEST_F(TemplatesTest, AColliderIsFittedToTheShapes) {
    const Json root = bakedRoot("{components: {BoxCollider: {fit: true}}, parts: [{box: [2, 1, 4], on: [0, 1, 3]}]}");
    // The box is 1 high and rests on y = 1, so the centre of the collider lies at 1.5.
    EXPECT_EQ(root["components"][1]["values"], Json::parse(R"({"center": [0, 1.5, 3], "size": [2, 1, 4]})"));
}

TEST_F(TemplatesTest, FaultsInTheSourceNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{box: 1, bevle: 0.1}", "key \"bevle\""}, {"{box: [1, wide, 1]}", "unknown name \"wide\""},
        {"{box: [1, 2]}", "at least 3"},           {"{box: 1, paint: mauve}", "unknown paint"},
        {"{use: wheel}", "unknown assembly"},      {"{use: Thing}", "leads back to itself"},
        {"{into: trunk}", "no node \"trunk\""},
    };
    for (const auto& [part, message] : cases) {
        // The part stands on the second line of the source, which is the line that the message
        // must name.
        EXPECT_THAT(bake("templates:\n  Thing: {parts: [" + part + "]}"),
                    AllOf(HasSubstr("test.yaml:2: "), HasSubstr(message)));
    }
}

// An assembly's lookups count from the node that uses it, and a template's from its own root, so
// both kinds are checked here against the same rig.
TEST_F(TemplatesTest, ANodeThatCodeLooksUpMustBeThere) {
    const char* rig = R"(
assemblies:
  rig: {lookups: [arm/hand, eye], parts: [{node: arm, parts: [{node: hand}]}, {node: eye}]}
templates:
  Robot: {parts: [{node: body, use: rig}]}
  Camera:
    lookups: [body/arm]
    parts: [{node: body, use: rig}])";
    EXPECT_EQ(bake(rig), "");
    EXPECT_THAT(bake(std::string(rig).replace(std::string(rig).find("{node: eye}"), 11, "{node: ear}")),
                AllOf(HasSubstr("test.yaml:3: the code looks up \"eye\" below \"body\""), HasSubstr("(in Camera)")));
}

TEST_F(TemplatesTest, FaultsInComponentsNameTheirLine) {
    ASSERT_EQ(bake("templates:\n  Thing:\n    components:\n      Prboe: {}\n      Probe: {amuont: 1, partner: ghost}"),
              "");
    // ElementsAre also fixes the number of faults and their order. "ghost" is a bad value because
    // no node has that name.
    EXPECT_THAT(Templates::faults("Thing"), ElementsAre(HasSubstr("test.yaml:4: unknown component \"Prboe\""),
                                                        HasSubstr("bad value for \"partner\""),
                                                        HasSubstr("test.yaml:5: Probe has no value \"amuont\"")));
}

}  // namespace
}  // namespace ironlane
