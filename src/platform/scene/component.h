#pragma once

#include "platform/scene/object.h"

namespace ironlane {

class Camera;
class Collider;
class Fields;
class SceneObject;
class Task;
struct Collision;

/// A behaviour on a scene object, added with `SceneObject::addComponent`. Timers that it owns end with it, and are
/// cancelled together with those of its object.
class Component : public Object {
public:
    /// Not yet available in the constructor.
    SceneObject& object() const { return *holder; }

    bool enabled() const { return switchedOn; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object, and not destroyed.
    bool isLive() const { return live; }

    /// Runs the task's first step now and the others frame by frame, until it ends or this component is destroyed.
    void startTask(Task task);

    ObjectId timerGroup() const override;

    /// Reads the values stored in a template, before `onCreate`.
    virtual void loadFields(const Fields&) {}

    /// Once, as soon as the object is active.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first physics step or frame in which it is live.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// After `onDisable`, and only when `onCreate` has run.
    virtual void onDestroy() {}

    /// This object or one above it has got another parent.
    virtual void onParentChanged() {}
    virtual void onLayerChanged() {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}

    /// From this object's animator, between posing and solving its goals.
    virtual void onAnimatorIk(int /*layerIndex*/) {}

    /// Before and after this object's camera draws.
    virtual void onPreRender() {}
    virtual void onPostRender() {}
    /// Before a camera draws this object's renderer.
    virtual void onWillRender(Camera&) {}

    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

protected:
    void tearDown() final;

private:
    friend class SceneObject;
    friend class SceneGraph;

    /// Gives the creation, enable or disable callbacks that the current state calls for.
    void refresh();

    SceneObject* holder = nullptr;  ///< Outlives the component.
    bool switchedOn = true;
    bool created = false;
    bool live = false;
    bool started = false;
};

}  // namespace ironlane
