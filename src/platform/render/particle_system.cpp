/*
 * Emits, moves and draws the particles of one emitter. In the late update the living ones move and
 * age first and new ones are added after, so that a newborn's head start is not counted twice.
 * Positions and velocities stay in the simulation space until submit() takes them to the world and
 * rebuilds one mesh of quads for the current view. begin() arms delay, burst and stream, and
 * emit() runs them from one clock. A change of space or of liveness forgets the last origin, or
 * the stream would be strung between unrelated places.
 */
#include "platform/render/particle_system.h"

#include <utility>

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "platform/math/gradient.h"
#include "platform/math/random.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_quad.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_time.h"
#include "platform/scene/globals.h"

namespace ironlane {
namespace {

constexpr std::size_t mostParticles = 400;  ///< In one system.
/// A particle fades out between these distances from the eye, in its own widths, rather than fill the screen.
constexpr float fadeFrom = 2.6f;
constexpr float fadeTo = 1.3f;

struct Chance {
    RandomGenerator generator;
};

float between(float low, float high) {
    return global<Chance>().generator.range(low, high);
}

float within(Vector2 range) {
    return between(range.x, range.y);
}

// Measures the x axis alone, so it stands for the whole scale only when that is uniform.
float scaleOf(const Matrix4& matrix) {
    return length(Vector3(matrix[0]));
}

}  // namespace

ParticleSystem::ParticleSystem() {
    useSeeThroughMaterial();
}

void ParticleSystem::loadFields(const Fields& fields) {
    Renderer::loadFields(fields);
    style.loadFields(fields);
    fields.read("space", simulationSpace, {"local", "world", "custom"});
    fields.read("autoPlay", autoPlay);
}

void ParticleSystem::play() {
    for (ParticleSystem* system : object().componentsInChildren<ParticleSystem>()) {
        if (!system->emitting) system->begin();
    }
}

void ParticleSystem::stop() {
    for (ParticleSystem* system : object().componentsInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::begin() {
    emitting = true;
    burstDue = true;
    // A repeat starts from 0 instead, so the delay comes only once.
    clock = -style.delay;
    owed = 0;
    lastOrigin.reset();
}

void ParticleSystem::setCustomSpace(SceneObject& node) {
    // Has to be worked out before the members below change, as spaceToWorld() depends on them.
    // Going through the world keeps living particles where they are; the 0 for velocities leaves
    // out the shift.
    const Matrix4 change = inverse(node.localToWorld()) * spaceToWorld();
    for (Particle& particle : particles) {
        particle.position = change * Vector4(particle.position, 1);
        particle.velocity = change * Vector4(particle.velocity, 0);
    }
    simulationSpace = Space::Custom;
    customSpace = node;
    spaceMatrix = node.localToWorld();
    lastOrigin.reset();
}

const Matrix4& ParticleSystem::spaceToWorld() {
    if (simulationSpace == Space::Local) return object().localToWorld();
    // Copied while the node lives, so that its last place remains when it is gone.
    if (customSpace) spaceMatrix = customSpace->localToWorld();
    return spaceMatrix;
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (autoPlay) begin();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    particles.clear();
    lastOrigin.reset();
}

void ParticleSystem::onLateUpdate() {
    const float seconds = Time::delta();
    // Also keeps emit() from dividing by zero seconds.
    if (seconds <= 0) return;
    // Exponential, so that drag slows alike at any frame rate: two short steps multiply to one of
    // twice the length.
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + style.force * seconds) * kept;
        particle.position += (particle.velocity + style.drift) * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting) emit(seconds);
}

void ParticleSystem::emit(float seconds) {
    clock += seconds;
    if (clock < 0) return;
    const Matrix4 emitterToSpace =
        simulationSpace == Space::Local ? Matrix4() : inverse(spaceToWorld()) * object().localToWorld();
    const Vector3 origin = emitterToSpace[3];
    for (int count = std::exchange(burstDue, false) ? style.burst : 0; count > 0; --count)
        spawn(emitterToSpace, origin, 0);

    // A stream is spread over the frame and over the emitter's path, so that it shows no clumps at speed.
    for (owed += style.rate * seconds; owed >= 1; --owed) {
        // With a rate of 100, a frame of 0.02 s and 0.5 owed, the debt is 2.5: two particles are
        // born with ages 0.015 and 0.005, set 75% and 25% of the way back to the last origin, and
        // 0.5 stays owed. A rate of 0 never gets here.
        const float age = (owed - 1) / style.rate;
        spawn(emitterToSpace, lerp(origin, lastOrigin.value_or(origin), age / seconds), age);
    }
    lastOrigin = origin;

    if (clock < style.duration) return;
    // With a duration of 0 a looping system goes on as a steady stream without further bursts, and
    // any other ends after this call.
    emitting = style.loop;
    burstDue = style.duration > 0;
    clock = 0;
}

void ParticleSystem::spawn(const Matrix4& emitterToSpace, Vector3 origin, float age) {
    // A full system drops the particle, and the stream's debt is paid all the same.
    if (particles.size() >= mostParticles) return;
    const Quat aim = rotationBetween(Axis::up, style.direction);
    const float around = between(0, 2 * pi);
    const Vector3 outward = aim * Vector3(std::cos(around), 0, std::sin(around));
    // Choosing the cosine evenly, not the angle, covers a ball evenly: 0 to 180 degrees gives 1 to
    // -1. The max below keeps rounding from putting a negative number under the root.
    const float ahead = within(cos(style.spread * radiansPerDegree));
    const Vector3 heading = aim * Axis::up * ahead + outward * std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    const Vector3 inBox{between(-0.5f, 0.5f), between(-0.5f, 0.5f), between(-0.5f, 0.5f)};
    const Vector3 offset = outward * within(style.radius) + inBox * style.box;

    const glm::mat3 axes(emitterToSpace);
    const Vector3 velocity = axes * heading * within(style.speed);
    const int tints = static_cast<int>(style.palette.size());
    // The size takes the scale from emitter to space here and that from space to world in
    // addSprite(), so an object of scale 2 counts once: 1 * 2 in local space, 2 * 1 in world
    // space.
    particles.push_back({.position = origin + axes * offset + velocity * age,
                         .velocity = velocity,
                         .color = tints > 0 ? style.palette[global<Chance>().generator.range(0, tints)] : Colors::white,
                         .size = within(style.size) * scaleOf(emitterToSpace),
                         .angle = style.spin != 0 ? between(0, 2 * pi) : 0,
                         .spin = between(-style.spin, style.spin) * radiansPerDegree,
                         .age = age,
                         .life = within(style.life)});
}

void ParticleSystem::submit(DrawList& list) {
    if (particles.empty()) return;
    if (!material().texture) material().texture = Patterns::spriteSheet();
    const Matrix4& toWorld = spaceToWorld();
    MeshData& mesh = sprites.rebuild();
    for (const Particle& particle : particles) addSprite(mesh, particle, toWorld, list.view);
    list.add(sprites, material());
}

void ParticleSystem::addSprite(MeshData& mesh, const Particle& particle, const Matrix4& toWorld,
                               const View& view) const {
    const float progress = particle.age / particle.life;
    const float width = particle.size * sampleGradient(style.sizes, progress, 1.0f) * scaleOf(toWorld);
    Vertex middle{.position = toWorld * Vector4(particle.position, 1),
                  .color = particle.color * sampleGradient(style.colors, progress, Colors::white),
                  .glow = style.glow};
    if (style.facing != ParticleStyle::Facing::Flat)
        middle.color.a *= inverseLerp(fadeTo * width, fadeFrom * width, view.depthOf(middle.position));
    if (middle.color.a <= 0) return;
    const auto [right, up] = axesOf(particle, toWorld, view);
    // A pull of 1 at a distance of 4 gives 0.25: the picture moves to 3 and shrinks to 0.75 of its
    // width, which looks the same size. The cap stops it halfway to the eye.
    const float pulled = style.pull > 0 ? std::min(style.pull / distance(middle.position, view.eye), 0.5f) : 0;
    middle.position = lerp(middle.position, view.eye, pulled);
    const float half = width * (1 - pulled) / 2;
    addSpriteQuad(mesh, middle, right * half, up * (half * style.stretch), Patterns::placeOf(style.sprite));
}

std::pair<Vector3, Vector3> ParticleSystem::axesOf(const Particle& particle, const Matrix4& toWorld,
                                                   const View& view) const {
    using enum ParticleStyle::Facing;
    Vector3 right = view.right;
    Vector3 up = view.up;
    if (style.facing == Motion) {
        const Vector3 sight = normalized(Vector3(toWorld * Vector4(particle.position, 1)) - view.eye);
        const Vector3 heading = normalized(toWorld * Vector4(particle.velocity, 0));
        // Its length is the sine of the angle between flight and sight, which foreshortens the
        // streak. With a stretch of 4 the factor never falls below 1/4, so the length stays at
        // least the width. With no usable direction it falls through to face the camera.
        const Vector3 across = cross(heading, sight);
        // Seen head on it keeps its width as its length.
        if (normalized(across) != Vector3())
            return {normalized(across), cross(sight, normalized(across)) * std::max(length(across), 1 / style.stretch)};
    } else if (style.facing == Flat) {
        const Quat aim = object().rotation() * rotationBetween(Axis::up, style.direction);
        right = aim * Axis::right;
        up = aim * Axis::forward;
    }
    const float cosine = std::cos(particle.angle);
    const float sine = std::sin(particle.angle);
    // Narrows the height and turns it over when negative; 2.3 keeps this out of step with the turn
    // in the plane.
    const float turnedOver = style.facing == Tumble ? std::cos(particle.angle * 2.3f) : 1;
    return {right * cosine + up * sine, (up * cosine - right * sine) * turnedOver};
}

}  // namespace ironlane
