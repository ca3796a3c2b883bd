/*
 * Stages a template under a root object, plays it in fixed steps and photographs it with a camera
 * that exists for one picture only. A sitting is built complete, moved forward in time, and then
 * asked for points or pictures of that moment. Taking a picture runs no frame, so several angles
 * show the same instant. The display must be open before the first picture.
 */
#include "view/portrait.h"

#include <stdexcept>

#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates.h"

namespace ironlane::portrait {
namespace {

constexpr float frameTime = 1 / 60.0f;

void instantiate(const std::string& path, SceneObject& parent) {
    if (!Templates::instantiate(path, &parent)) throw std::runtime_error("there is no template \"" + path + "\"");
}

// One animator or clip player that knows the clip is enough; the error comes only if none does. An
// empty name counts as found and leaves the clip players alone.
void play(SceneObject& stage, const Subject& subject) {
    bool isFound = subject.clip.empty();
    for (Animator* animator : stage.componentsInChildren<Animator>(false)) {
        animator->alwaysAnimate = true;
        for (const auto& [name, value] : subject.parameters) animator->setFloat(name, value);
        animator->play(subject.clip);
        isFound |= animator->hasState(subject.clip);
    }
    for (ClipPlayer* player : stage.componentsInChildren<ClipPlayer>(false))
        isFound |= !subject.clip.empty() && player->play(subject.clip);
    if (!isFound) throw std::runtime_error(subject.path + " has no clip \"" + subject.clip + "\"");
}

/// The nearest place from which a camera, turned that way, sees all the points.
Vector3 framingPosition(const std::vector<Vector3>& points, const Quat& facing, const View& view) {
    // A fill below 1 narrows the pyramid that must hold the points, which leaves a margin in the
    // picture. With 26 degrees and 0.9 the slope is about 0.23 * 0.9 = 0.21.
    const float upward = std::tan(view.fieldOfView / 2 * radiansPerDegree) * view.fill;
    const Vector2 slope(upward * static_cast<float>(view.width) / static_cast<float>(view.height), upward);
    // Each side of the view's pyramid is pushed in until it touches a point.
    Vector2 low(1e9f), high(-1e9f);
    for (const Vector3& point : points) {
        const Vector3 seen = conjugate(facing) * point;
        low = min(low, Vector2(seen) + slope * seen.z);
        high = max(high, Vector2(seen) - slope * seen.z);
    }
    // Width and height each ask for a distance, and the smaller z, farther back, satisfies both.
    // For points at x = 1 and x = -1, z = 0 and a slope of 0.2, low is -1 and high 1, so depth is
    // -2 / 0.4 = -5: five units back, where the pyramid is just 1 wide to each side.
    const Vector2 depth = (low - high) / (2.0f * slope);
    return facing * Vector3((low + high) / 2.0f, std::min(depth.x, depth.y));
}

}  // namespace

// The order counts: attachments come first, so the names to hide or show may lie inside them, and
// a node named in both lists ends up on. Bodies are held before any frame can move them.
Sitting::Sitting(const Subject& subject) : stage(SceneObject::create("stage")) {
    instantiate(subject.path, stage);
    stage.child(0).setActive(true);
    for (const auto& [mount, path] : subject.attachments) instantiate(path, node(mount));
    for (const std::string& name : subject.hidden) node(name).setActive(false);
    for (const std::string& name : subject.shown) node(name).setActive(true);
    for (RigidBody* body : stage.componentsInChildren<RigidBody>()) body->setKinematic(true);
    play(stage, subject);
    // Time 0 runs no frame in `runUntil`, so this tiny one, left out of the clock, comes before
    // even the first picture.
    Engine::runFrame(1e-4f);
}

Sitting::~Sitting() {
    stage.destroyNow();
}

SceneObject& Sitting::node(const std::string& name) const {
    SceneObject* found = stage.findDeep(name);
    if (!found) throw std::runtime_error("there is no node \"" + name + "\"");
    return *found;
}

void Sitting::runUntil(float seconds) {
    // The half frame of tolerance absorbs rounding in the summed clock: 0.1 seconds takes 6 steps,
    // not a seventh for a tiny shortfall.
    for (; clock < seconds - frameTime / 2; clock += frameTime) Engine::runFrame(frameTime);
}

std::vector<Vector3> Sitting::points() const {
    std::vector<Vector3> found;
    for (const MeshRenderer* renderer : stage.componentsInChildren<MeshRenderer>(false)) {
        if (!renderer->mesh) continue;
        for (const Vertex& vertex : renderer->mesh->data().vertices)
            found.push_back(renderer->object().pointToWorld(vertex.position));
    }
    return found;
}

int Sitting::triangleCount() const {
    int count = 0;
    for (const MeshRenderer* renderer : stage.componentsInChildren<MeshRenderer>(false))
        count += renderer->mesh ? static_cast<int>(renderer->mesh->data().indices.size() / 3) : 0;
    return count;
}

Image Sitting::take(const View& view, const std::vector<Vector3>& framed) const {
    SceneObject& rig = SceneObject::create("camera", &stage);
    // The camera looks along its z axis, so the half turn puts it in front of the subject at yaw
    // 0. The rotation must be set before the framing reads it.
    rig.setEulerAngles({view.pitch, view.yaw + 180, view.roll});
    rig.setPosition(view.eye ? *view.eye : framingPosition(framed, rig.rotation(), view));
    if (view.eye) rig.lookAt(view.target);

    SceneObject& sun = SceneObject::create("sun", &rig);
    // Follows the camera's heading so that every angle is lit alike: at yaw 35 the camera heads
    // 215 degrees and the sun 243.
    sun.setEulerAngles({48, rig.eulerAngles().y + 28, 0});
    sun.addComponent<Light>();

    auto& camera = rig.addComponent<Camera>();
    camera.fieldOfView = view.fieldOfView;
    camera.nearClip = 0.2f;
    camera.farClip = 2000;
    camera.backdrop = Camera::Backdrop::Color;
    camera.background = view.background;
    camera.target = std::make_shared<RenderTexture>(view.width, view.height);
    camera.render();
    Image picture = camera.target->read();
    // Takes the sun along, which would otherwise light the next picture too.
    rig.destroyNow();
    return picture;
}

void openStudio() {
    if (const std::string problem = Display::open(Display::Mode::Offscreen); !problem.empty())
        throw std::runtime_error(problem);
    // Fog would tint a subject more the farther back its size pushes the camera.
    renderSettings().fog.enabled = false;
}

}  // namespace ironlane::portrait
