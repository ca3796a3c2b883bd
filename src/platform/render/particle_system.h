#pragma once

#include "platform/render/mesh.h"
#include "platform/render/particle_style.h"
#include "platform/render/renderer.h"

namespace ironlane {

struct View;

/// Emits and moves small pictures, in scaled time. Sizes and speeds grow with the object's scale.
class ParticleSystem final : public Renderer {
public:
    enum class Space { Local, World, Custom };

    ParticleSystem();

    ParticleStyle style;
    bool autoPlay = true;  ///< Starts afresh whenever it becomes live.

    /// Starts emitting, unless it is already; also the systems below it.
    void play();
    /// Stops emitting, also below it; the particles live out their time.
    void stop();
    int particleCount() const { return static_cast<int>(particles.size()); }

    /// What the particles stay put in once they are emitted.
    Space space() const { return simulationSpace; }
    /// Simulates relative to `node` from now on; when that is gone, relative to where it last was. A system authored
    /// in the custom space simulates in the world until it is given a node.
    void setCustomSpace(SceneObject& node);

    void loadFields(const Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void submit(DrawList& list) override;

private:
    struct Particle {
        Vector3 position;  ///< In the simulation space, as is the velocity.
        Vector3 velocity;
        Color color;
        float size = 0;   ///< Metres.
        float angle = 0;  ///< Radians.
        float spin = 0;   ///< Radians a second.
        float age = 0;    ///< Seconds.
        float life = 0;   ///< Seconds.
    };

    void begin();
    const Matrix4& spaceToWorld();
    void emit(float seconds);
    void spawn(const Matrix4& emitterToSpace, Vector3 origin, float age);
    void addSprite(MeshData& mesh, const Particle& particle, const Matrix4& toWorld, const View& view) const;
    /// The directions of its picture's right and up.
    std::pair<Vector3, Vector3> axesOf(const Particle& particle, const Matrix4& toWorld, const View& view) const;

    Space simulationSpace = Space::Local;
    Ref<SceneObject> customSpace;
    Matrix4 spaceMatrix;
    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float clock = 0;                    ///< Seconds into the emission; negative during the delay.
    float owed = 0;                     ///< The fraction of a particle that the rate has built up.
    std::optional<Vector3> lastOrigin;  ///< Where the emitter was a frame ago, in the simulation space.
    Mesh sprites;
};

}  // namespace ironlane
