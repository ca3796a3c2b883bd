#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"

namespace ironlane {

/// The ribbon that follows a blade's swing.
class WeaponTrail final : public Component {
public:
    /// Where the blade's two edges were at one moment, in `root`'s space.
    struct Point {
        double timeCreated = 0;  ///< Seconds of game time.
        Vector3 basePosition;
        Vector3 tipPosition;
    };

    Ref<SceneObject> root;  ///< The space that the ribbon lives in; the world without one.

    // The write-only properties `Emit`, `Use` and `emitTime`.
    void setEmit(bool emit) { _emit = emit; }
    void setUse(bool use) { _use = use; }
    void setEmitTime(float seconds) { _emitTime = seconds; }

    void loadFields(const Fields& fields) override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    Vector3 inRootSpace(const SceneObject& node) const;
    void runEmissionClock();
    void sample();
    bool needsNewSample(float squaredMove) const;
    void addSample(const Point& point);
    void smoothLastSamples();
    void rebuildMesh();

    bool _emit = true;    ///< New samples are taken.
    bool _use = true;     ///< The component works at all.
    float _emitTime = 0;  ///< Seconds of emission left; 0 means no limit.
    std::shared_ptr<Material> _material;
    float _lifeTime = 1;              ///< Seconds that a sample lives.
    std::vector<Color> _colors;       ///< Over a sample's life; white fading out when empty.
    std::vector<float> _sizes;        ///< Extra width over a sample's life, in blade lengths.
    float _minVertexDistance = 0.1f;  ///< Metres; a smaller move only drags the last sample along.
    float _maxVertexDistance = 10;    ///< Metres; a greater move always adds a sample.
    float _minVertexDistanceSqr = 0;
    float _maxVertexDistanceSqr = 0;
    float _maxAngle = 3;   ///< Degrees of bend that force a new sample.
    int subdivisions = 4;  ///< Spline points between two samples.
    Ref<SceneObject> _base;
    Ref<SceneObject> _tip;
    std::vector<Point> _points;
    std::vector<Point> _smoothedPoints;
    Ref<SceneObject> _trailObject;
    std::shared_ptr<Mesh> _trailMesh;
    Vector3 _lastPosition;  ///< Its own position at the last added sample.
};

}  // namespace ironlane
