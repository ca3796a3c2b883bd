/*
 * Turns parts of a wreck into free bodies under the level's debris parent. A caller either lets
 * scatter throw the piece, or calls loosen and sets the motion on the body it returns, as
 * CarWheels::Death does.
 */
#include "battle/cars/debris.h"

#include "battle/cars/debris_fade.h"
#include "battle/level/level_runtime.h"
#include "framework/res_helper.h"
#include "framework/scene_object_extension.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"

namespace ironlane {

SceneObject* Debris::root() {
    LevelRuntime* level = LevelRuntime::Singleton();
    return level ? &level->deadModelRoot() : nullptr;
}

void Debris::explodeAt(Vector3 position) {
    constexpr float burnTime = 4;
    ResHelper::PlayEffect("Effect/Qmv/baozha", LevelRuntime::root(), position, burnTime);
}

void Debris::setAdrift(RigidBody& body) {
    SceneObjectExtension::SetLayer(body.object(), "Dead", false);
    body.drag = 0.2f;
    body.angularDrag = 0.1f;
    body.interpolate = true;
}

void Debris::fadeNearCamera(SceneObject& piece) {
    // DebrisFade gathers the renderers below its object too, so one on the piece's root is enough,
    // and loosening a piece again adds no second.
    SceneObjectExtension::GetOrAddComponent<DebrisFade>(piece);
}

RigidBody& Debris::loosen(SceneObject& piece) {
    // A collider that the piece already has keeps its shape, but may be switched off, hence the
    // next line.
    if (!piece.component<Collider>()) piece.addComponent<BoxCollider>();
    piece.component<Collider>()->setEnabled(true);
    piece.setParent(root());
    auto& body = SceneObjectExtension::GetOrAddComponent<RigidBody>(piece);
    body.setMass(40);
    // Overwrites the drag, so a caller that wants its own value, as CarWheels::Death does, must
    // set it after loosen.
    setAdrift(body);
    fadeNearCamera(piece);
    return body;
}

void Debris::scatter(SceneObject& piece, Vector3 velocity) {
    // Far more than a body can spin, so only the direction is left to chance.
    const auto spin = [] { return Random::range(-111100.0f, 111100.0f); };
    RigidBody& body = loosen(piece);
    body.setVelocity(velocity);
    body.setAngularVelocity({spin(), spin(), spin()});
}

Vector3 Debris::cartwheel() {
    return {Random::range(-100.0f, 100.0f), Random::range(-2200.0f, 2100.0f), Random::range(-1200.0f, 2100.0f)};
}

}  // namespace ironlane
