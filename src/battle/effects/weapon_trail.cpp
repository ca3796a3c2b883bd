/*
 * Records where a blade's base and tip are, runs a spline through the records and builds a ribbon
 * mesh from the result. `_points` holds the raw samples that steer the spline, `_smoothedPoints`
 * the denser row that is drawn; both age by the same clock. Each update first settles whether
 * emission goes on, then samples, drops what is too old and rebuilds the mesh. The ribbon hangs on
 * an object of its own, so enabling, disabling and destroying have to be passed on to it.
 */
#include "battle/effects/weapon_trail.h"

#include <span>

#include "platform/math/gradient.h"
#include "platform/scene/fields.h"
#include "platform/scene/game_time.h"

namespace ironlane {
namespace {

constexpr int splineSamples = 4;

}  // namespace

void WeaponTrail::loadFields(const Fields& fields) {
    std::string materialPath;
    fields.read("_material", materialPath);
    if (!materialPath.empty()) _material = Material::load(materialPath);
    fields.read("_base", _base);
    fields.read("_tip", _tip);

    fields.read("_emit", _emit);
    fields.read("_use", _use);
    fields.read("_emitTime", _emitTime);
    fields.read("_lifeTime", _lifeTime);
    fields.read("_colors", _colors);
    fields.read("_sizes", _sizes);
    fields.read("_minVertexDistance", _minVertexDistance);
    fields.read("_maxVertexDistance", _maxVertexDistance);
    fields.read("_maxAngle", _maxAngle);
    fields.read("subdivisions", subdivisions);
}

void WeaponTrail::onStart() {
    _lastPosition = inRootSpace(object());
    _trailObject = SceneObject::create("Trail", root);
    _trailMesh = std::make_shared<Mesh>(MeshData(), object().name() + "TrailMesh");
    auto& renderer = _trailObject->addComponent<MeshRenderer>();
    renderer.mesh = _trailMesh;
    renderer.setMaterial(_material);
    // Squared once here, so that the distance test needs no root; a limit changed after the start
    // has no effect.
    _minVertexDistanceSqr = _minVertexDistance * _minVertexDistance;
    _maxVertexDistanceSqr = _maxVertexDistance * _maxVertexDistance;
}

void WeaponTrail::onEnable() {
    // The trail object exists only from `onStart` on, and this may run earlier.
    if (_trailObject) _trailObject->setActive(true);
}

void WeaponTrail::onDisable() {
    if (_trailObject) _trailObject->setActive(false);
}

void WeaponTrail::onDestroy() {
    if (_trailObject) _trailObject->destroy();
}

void WeaponTrail::onUpdate() {
    // Switched off, the ribbon freezes as last built. Its points' age still counts on, so those
    // past their life vanish in the first update after it is switched on again.
    if (!_use) return;
    runEmissionClock();
    if (_emit && _base && _tip) sample();
    // Runs without emission too, so that a ribbon that gets no new samples still shrinks away.
    for (auto* list : {&_points, &_smoothedPoints})
        std::erase_if(*list, [this](const Point& point) { return Time::now() - point.timeCreated > _lifeTime; });
    rebuildMesh();
}

Vector3 WeaponTrail::inRootSpace(const SceneObject& node) const {
    return root ? root->pointToLocal(node.position()) : node.position();
}

void WeaponTrail::runEmissionClock() {
    // Once the time has run out it stays negative, so `setEmit(true)` alone is undone here before
    // a sample is taken; `setEmitTime` has to come with it.
    if (!_emit || _emitTime == 0) return;
    _emitTime -= Time::delta();
    // A countdown that lands exactly on 0 would read as no limit. With 0.05 s left and frames of
    // 0.02 s, emission ends in the third update.
    if (_emitTime == 0) _emitTime = -1;
    _emit = _emitTime > 0;
}

void WeaponTrail::sample() {
    const Point current{Time::now(), inRootSpace(*_base), inRootSpace(*_tip)};
    const Vector3 position = inRootSpace(object());
    if (needsNewSample(squaredLength(position - _lastPosition))) {
        _lastPosition = position;
        return addSample(current);
    }
    // After a small move the newest entry of both lists follows the blade, which keeps the
    // ribbon's end attached to it. The entry keeps its time, so a resting blade's ribbon still
    // expires.
    for (auto* list : {&_points, &_smoothedPoints}) {
        if (!list->empty()) list->back() = {list->back().timeCreated, current.basePosition, current.tipPosition};
    }
}

bool WeaponTrail::needsNewSample(float squaredMove) const {
    // With the default limits a move of 0.05 m adds nothing and one of 20 m always adds. A move of
    // 1 m adds once the tip's last two segments bend by more than 3 degrees, or while there are
    // fewer than three samples to measure a bend.
    if (squaredMove <= _minVertexDistanceSqr) return false;
    if (_points.size() < 3 || squaredMove > _maxVertexDistanceSqr) return true;
    const auto last = std::span(_points).last(3);
    return angleBetween(last[1].tipPosition - last[0].tipPosition, last[2].tipPosition - last[1].tipPosition) >
           _maxAngle;
}

void WeaponTrail::addSample(const Point& point) {
    _points.push_back(point);
    // Copies hold the places that the spline fills later. With 4 subdivisions the first sample
    // adds 1 entry and each further one 5, so four samples make 16, just what `smoothLastSamples`
    // writes. Until the fourth sample the copies are drawn as they are.
    _smoothedPoints.insert(_smoothedPoints.end(), _points.size() == 1 ? 1 : subdivisions + 1, point);
    if (_points.size() >= splineSamples) smoothLastSamples();
}

void WeaponTrail::smoothLastSamples() {
    const auto controls = std::span(_points).last(splineSamples);
    const int slices = subdivisions + 1;
    const int count = (splineSamples - 1) * slices + 1;
    // One formula for both edges, chosen by member pointer. With 5 slices, index 7 lies 2/5 of the
    // way from control 1 to control 2. At the ends the clamp repeats the outermost control in
    // place of a missing neighbour.
    const auto onSpline = [&](Vector3 Point::*edge, int index) {
        const auto control = [&](int offset) {
            return controls[clamp(index / slices + offset, 0, splineSamples - 1)].*edge;
        };
        return catmullRom(control(-1), control(0), control(1), control(2),
                          static_cast<float>(index % slices) / static_cast<float>(slices));
    };
    // From the newest back, because the oldest of those to overwrite may have expired already.
    auto target = _smoothedPoints.rbegin();
    // Stops at whichever runs out first, the spline's points or the entries still alive.
    for (int index = count - 1; index >= 0 && target != _smoothedPoints.rend(); --index) {
        *target++ = {std::lerp(controls.front().timeCreated, controls.back().timeCreated, double(index) / count),
                     onSpline(&Point::basePosition, index), onSpline(&Point::tipPosition, index)};
    }
}

void WeaponTrail::rebuildMesh() {
    MeshData& mesh = _trailMesh->rebuild();
    if (_smoothedPoints.size() < 2) return;
    for (float index = 0; const Point& point : _smoothedPoints) {
        const float age = static_cast<float>(Time::now() - point.timeCreated) / _lifeTime;
        const Color color = sampleGradient(_colors, age, Color(1, 1, 1, clamp01(1 - age)));
        // Half of the extra width goes to each end: a size of 0.5 on a blade 2 m long moves both
        // out by 0.5 m, for 3 m in all.
        const Vector3 widening = (point.tipPosition - point.basePosition) * (sampleGradient(_sizes, age, 0.0f) / 2);
        const float u = index++ / static_cast<float>(_smoothedPoints.size());
        mesh.vertices.push_back({.position = point.basePosition - widening, .color = color, .uv = {u, 0}});
        mesh.vertices.push_back({.position = point.tipPosition + widening, .color = color, .uv = {u, 1}});
        mesh.joinLastPairs();
    }
}

}  // namespace ironlane
