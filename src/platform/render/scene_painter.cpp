/*
 * Turns a DrawList into GL calls. paint walks the sorted items, gathers neighbouring small ones
 * whose materials can share a draw, and has a Painter draw each group, which changes program and
 * state only where they differ from the last draw. The sky goes between the solid items and the
 * rest, or first in a mirrored view. The global Batch outlives a paint: its mesh is refilled for
 * each group of small items, and its count tells when a software driver is due its next share.
 */
#include "platform/render/scene_painter.h"

#include <limits>
#include <span>

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>

#include "platform/render/display.h"
#include "platform/render/scene_shaders.h"
#include "platform/render/shader_globals.h"
#include "platform/render/sky.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"

namespace ironlane::ScenePainter {
namespace {

using Item = DrawList::Item;

/// In clip space, so that it is a hair up close and grows with the distance, as the gaps in the depth buffer do.
constexpr float decalDepthBias = 0.004f;
constexpr float highestEye = 30;  ///< Metres; a camera that is higher is on a stage of its own.
/// The software driver paints only what it has been handed. Handing it the draws in a few large shares lets it paint
/// the first while the rest are being set up; every share has a cost of its own.
constexpr std::size_t handOverTriangles = 10000;
// A unit for each kind, so that binding one does not displace another. pictureUnit must stay 0:
// useMaterial does not set the `picture` sampler, and sampler uniforms start at 0.
enum TextureUnit { pictureUnit, reflectionUnit, shadowUnit };

struct Batch {
    Mesh mesh;
    std::size_t trianglesNotHandedOver = 0;
};

// The count runs on from draw to draw. With draws of 4000 triangles it reaches 12000 at the third,
// which hands them over and starts again from 0.
void handOverAfter(std::span<const DrawList::Item> items) {
    if (!Display::isSoftwareDriver()) return;
    std::size_t& triangles = global<Batch>().trianglesNotHandedOver;
    for (const DrawList::Item& item : items) triangles += item.mesh->data().indices.size() / 3;
    if (triangles >= handOverTriangles) handOver();
}

void setSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// True if an odd number of axes is flipped, which turns the winding of triangles round: a scale of
// (-1, 1, 1) has determinant -1, but (-1, -1, 1) has 1.
bool mirrors(const Matrix4& matrix) {
    return determinant(glm::mat3(matrix)) < 0;
}

/// Adds the item in world space, with its tint in its colours.
void append(MeshData& batch, const Item& item) {
    const MeshData& part = item.mesh->data();
    // Taken before the insertion, as the offset for the new indices: behind 4 earlier vertices,
    // index 2 becomes 6.
    const auto firstVertex = static_cast<std::uint32_t>(batch.vertices.size());
    const std::size_t firstIndex = batch.indices.size();
    batch.vertices.insert(batch.vertices.end(), part.vertices.begin(), part.vertices.end());
    batch.indices.insert(batch.indices.end(), part.indices.begin(), part.indices.end());

    const glm::mat3 axes(item.toWorld);
    const Vector3 origin = item.toWorld[3];
    const Color tint = item.material->tint;
    for (Vertex& vertex : std::span(batch.vertices).subspan(firstVertex)) {
        vertex.position = axes * vertex.position + origin;
        // May change the normal's length, which the surface shader evens out.
        vertex.normal = axes * vertex.normal;
        vertex.color *= tint;
    }
    const auto indices = std::span(batch.indices).subspan(firstIndex);
    for (std::uint32_t& index : indices) index += firstVertex;
    // The merged mesh is drawn with one front face, so mirrored parts have to be turned back.
    // Reversing the whole list does it: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
    if (mirrors(item.toWorld)) std::ranges::reverse(indices);
}

// Coefficients for fogAt in the surface shader, which takes the larger of a linear and an
// exponential term. Zeros silence a term, so all zeros mean no fog. From 55 to 210 metres the
// scale is 1/155 and the offset -55/155, which gives 0.5 at 132.5 metres.
Vector4 fogCurve(const Fog& fog) {
    // The floor avoids a division by zero when the end is not beyond the start.
    const float span = std::max(fog.end - fog.start, 0.001f);
    switch (fog.enabled ? fog.mode : FogMode::None) {
    case FogMode::Linear: return {1 / span, -fog.start / span, 0, 0};
    case FogMode::Exponential: return {0, 0, fog.density, 0};
    case FogMode::ExponentialSquared: return {0, 0, 0, fog.density * fog.density};
    case FogMode::None: break;
    }
    return {};
}

/// How far below the level the ground is last seen, as a slope. The sky comes down to meet it.
float horizonDip(const View& view) {
    if (!view.bent || !view.fog.enabled) return 0;
    const float height = clamp(view.eye.y, 0.1f, highestEye);
    // The shader bends by the square of hundreds of metres, hence the division: a curve of -10
    // lowers the ground by 0.001 * z * z.
    const float drop = std::max(-view.curve.y, 0.01f) / (100 * 100);
    // Seen from above, the ground at z lies at a slope of height / z + drop * z, which is least at
    // sqrt(height / drop). From 10 metres up with a drop of 0.001 that is at 100 metres, and the
    // dip is 0.1 + 0.1 = 0.2. Fog that ends nearer moves the crest closer, though not below 100
    // metres.
    const float crest = std::min(std::sqrt(height / drop), std::max(view.fog.end, 100.0f));
    return height / crest + drop * crest;
}

void useWithSky(ShaderProgram& program, const View& view) {
    program.use();
    program.set("worldToClip", view.worldToClip);
    program.set("horizonDip", horizonDip(view));
    // Without a sky all three colours are the fog's, so skyColor gives that colour at any
    // elevation.
    program.set("horizon", Vector3(view.fog.color));
    program.set("midSky", Vector3(view.sky ? view.sky->middle : view.fog.color));
    program.set("zenith", Vector3(view.sky ? view.sky->zenith : view.fog.color));
}

// Remembers the last material and program to skip needless changes. It holds the view by reference
// and the material by pointer, so it must not outlive the list it paints.
class Painter {
public:
    explicit Painter(const View& view) : view(view) {
        // Otherwise the map stays null, and useMaterial then picks programs without shadows.
        if (view.bent && renderSettings().shadows.quality != ShadowSettings::Quality::Disabled)
            shadowMap = ShaderGlobals::texture(ShaderGlobals::shadowMap);
    }

    /// The next draw sets its program and material afresh.
    void forgetState() {
        material = nullptr;
        program = nullptr;
    }

    /// The items share a material but for its tint.
    void draw(std::span<const Item> items) {
        const Item& first = items.front();
        if (!material || !canShareDraw(*material, *first.material)) useMaterial(*first.material);
        // paint puts a large item in a group of its own, so the first is the only one.
        if (!first.isSmall()) return drawMesh(*first.mesh, first.toWorld, first.material->tint);
        Mesh& batch = global<Batch>().mesh;
        MeshData& merged = batch.rebuild();
        for (const Item& item : items) append(merged, item);
        // append has already applied the places and tints, which leaves the identity and white.
        drawMesh(batch, Matrix4(), Colors::white);
    }

private:
    void drawMesh(const Mesh& mesh, const Matrix4& toWorld, Color tint) {
        program->set("toWorld", toWorld);
        program->set("tint", tint);
        // A mirrored item and a mirrored view each turn the winding round, and together they
        // cancel out. Clockwise is the front if neither or both apply.
        glFrontFace(mirrors(toWorld) == view.mirrored ? GL_CW : GL_CCW);
        mesh.draw();
    }

    void useMaterial(const Material& next) {
        material = &next;
        const bool solid = next.blend == Material::Blend::Opaque;
        // Comes before the uniforms below, which are set on the program chosen here.
        useProgram({.textured = next.texture != nullptr,
                    .reflective = next.reflection != nullptr,
                    .shadowMapped = shadowMap && solid && next.lit});
        setSwitch(GL_BLEND, !solid);
        setSwitch(GL_CULL_FACE, !next.twoSided);
        setSwitch(GL_DEPTH_TEST, !next.onTop);
        // See-through things are tested against the depth but leave none, so they do not hide what
        // is drawn after them.
        glDepthMask(solid);

        const bool bends = view.bent && next.bends;
        program->set("curve", Vector4(bends ? view.curve : Vector3(), view.curveZ));
        // Things on top take no fog. Rising out of the haze needs both the bend and a sky.
        program->set("reach", next.onTop ? Vector2() : Vector2(1, bends && view.sky));
        program->set("style",
                     Vector4(next.lit, !solid, next.blend == Material::Blend::Additive, next.decal * decalDepthBias));
        if (next.texture) {
            next.texture->bind(pictureUnit);
            // Worked out in doubles and cut to the fraction, so that scrolling stays smooth
            // however long the game has run. A scroll of 0.5 after 3 seconds gives fract(-1.5) =
            // 0.5.
            const Vector2 shift = fract(glm::dvec2(next.scroll) * -Time::now());
            program->set("uvTransform", Vector4(next.tiling, shift));
            program->set("backing", solid ? next.backing : Colors::clear);
        }
        if (next.reflection) {
            next.reflection->bind(reflectionUnit);
            program->set("reflection", int(reflectionUnit));
            program->set("reflectivity", next.reflectivity);
        }
    }

    void useProgram(SceneShaders::Features features) {
        ShaderProgram& next = SceneShaders::surface(features);
        if (program == &next) return;
        // Programs are shared between views, so what belongs to the view is set again whenever one
        // comes into use.
        program = &next;
        useWithSky(next, view);
        next.set("eye", view.eye);
        next.set("forward", view.forward);
        next.set("fogCurve", fogCurve(view.fog));
        setLight();
        if (features.shadowMapped) setShadowMap();
    }

    void setLight() {
        // The factor 2 makes an overall of 0.5 neutral.
        const Color ambient = 2.0f * view.ambient.overall * (view.sky ? view.sky->ambientTint : Colors::white);
        program->set("toSun", view.toSun);
        program->set("sunlight", view.sunlight * Vector3(view.sky ? view.sky->sunTint : Colors::white));
        program->set("skyLight", Vector3(view.ambient.sky * ambient));
        program->set("equatorLight", Vector3(view.ambient.equator * ambient));
        program->set("groundLight", Vector3(view.ambient.ground * ambient));
    }

    void setShadowMap() {
        using namespace ShaderGlobals;
        this->shadowMap->bind(shadowUnit);
        program->set("shadowMap", int(shadowUnit));
        // The shader takes u = x / width + 0.5 and v = (z - offset) / height, so the map is
        // centred on x = 0 and begins at the offset.
        program->set("shadowPlace",
                     Vector3(1 / number(shadowMapWidth), 1 / number(shadowMapHeight), number(shadowMapOffset)));
    }

    const View& view;
    std::shared_ptr<const Texture> shadowMap;
    const Material* material = nullptr;
    ShaderProgram* program = nullptr;
};

/// Behind solid things the sky is only depth-tested away, which costs much less than painting it.
void paintSky(const View& view, bool behindSolids) {
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE}) glDisable(capability);
    setSwitch(GL_DEPTH_TEST, behindSolids);
    // The sky leaves no depth, so it cannot hide what follows.
    glDepthMask(GL_FALSE);
    useWithSky(SceneShaders::sky(), view);
    SceneShaders::sky().set("time", static_cast<float>(Time::now()));
    view.sky->mesh.draw();
}

}  // namespace

void paint(DrawList& list) {
    // The shaders put out colours already multiplied by opacity, so one function serves all
    // blends: additive materials write alpha 0, which keeps the whole background.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    Painter painter(list.view);
    const auto& items = list.sorted();
    // A mirror's slanted far plane could put its solids behind the sky, which therefore goes first there.
    const bool skyLast = list.view.sky && !list.view.mirrored;
    if (list.view.sky && !skyLast) paintSky(list.view, false);
    // Relies on sorted putting the solid items first, and on no group reaching across this point.
    const auto firstUnsolid = std::ranges::find_if(items, [](const Item& item) {
        return item.material->onTop || item.material->blend != Material::Blend::Opaque;
    });
    for (auto first = items.begin(); first != items.end();) {
        if (skyLast && first == firstUnsolid) {
            paintSky(list.view, true);
            // The sky has changed the program, depth mask and switches behind the painter's back.
            painter.forgetState();
        }
        // On the software driver a share ends within a merged draw too.
        std::size_t triangles = first->mesh->data().indices.size() / 3;
        const std::size_t share =
            Display::isSoftwareDriver() ? handOverTriangles : std::numeric_limits<std::size_t>::max();
        // The search starts after `first`, so a group has at least one item, even one above the
        // share. With items of 300 triangles a software driver gets 33 in a group, since a 34th
        // would make 10200.
        const auto end = std::find_if_not(first + 1, items.end(), [&](const Item& item) {
            triangles += item.mesh->data().indices.size() / 3;
            return first->isSmall() && item.isSmall() && canShareDraw(*first->material, *item.material) &&
                   triangles <= share;
        });
        painter.draw({first, end});
        handOverAfter({first, end});
        first = end;
    }
    // The loop never reached an unsolid item, as there is none or the list is empty.
    if (skyLast && firstUnsolid == items.end()) paintSky(list.view, true);
    resetState();
}

void handOver() {
    if (!Display::isSoftwareDriver()) return;
    glFlush();
    global<Batch>().trianglesNotHandedOver = 0;
}

void resetState() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    // Later changes to buffer bindings then cannot alter the last mesh's vertex array.
    glBindVertexArray(0);
}

}  // namespace ironlane::ScenePainter
