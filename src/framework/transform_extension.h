/*
 * Gives short names to common changes of an object's position, rotation and scale. Nearly all of
 * them reduce to a few base functions: `set`, `setLocal` and `setScale` replace chosen axes,
 * `translate` and `translateLocal` add, and `scale` and `rotate` multiply. Names with "Local" work
 * in the parent's space, the plain position and rotation setters in world space. Scale is local
 * throughout.
 */
#pragma once

#include <optional>

#include <glm/common.hpp>

#include "platform/scene/scene_object.h"

/// Shortcuts on an object's transform. Axes that a name leaves out keep their value.
namespace ironlane::TransformExtension {

/// A value for some of the three axes.
struct Axes {
    // An empty axis means "leave as it is", which is different from 0.
    std::optional<float> x, y, z;

    // Fills the empty axes from `rest`: {.y = 5} over (1, 2, 3) gives (1, 5, 3).
    Vector3 over(Vector3 rest) const { return {x.value_or(rest.x), y.value_or(rest.y), z.value_or(rest.z)}; }
};

// clang-format off
inline void set(SceneObject& t, Axes axes) { t.setPosition(axes.over(t.position())); }
// The direction is along the world's axes; the object's own rotation doesn't turn it.
inline void translate(SceneObject& t, Vector3 direction) { t.setPosition(t.position() + direction); }
inline void setLocal(SceneObject& t, Axes axes) { t.setLocalPosition(axes.over(t.localPosition())); }
// The direction is along the parent's axes.
inline void translateLocal(SceneObject& t, Vector3 direction) { t.setLocalPosition(t.localPosition() + direction); }
inline void setScale(SceneObject& t, Axes axes) { t.setLocalScale(axes.over(t.localScale())); }
// Multiplies axis by axis: a scale of (2, 4, 6) with factors (1, 0.5, 1) becomes (2, 2, 6).
inline void scale(SceneObject& t, Vector3 factors) { t.setLocalScale(t.localScale() * factors); }
// The new turn is multiplied on the right, so it goes about the object's own axes as they stand
// now, not the parent's. Swapping the operands would change that.
inline void rotate(SceneObject& t, Vector3 degrees) { t.setLocalRotation(t.localRotation() * fromEuler(degrees)); }

inline void setX(SceneObject& t, float x) { set(t, {.x = x}); }
inline void setY(SceneObject& t, float y) { set(t, {.y = y}); }
inline void setZ(SceneObject& t, float z) { set(t, {.z = z}); }
inline void setXY(SceneObject& t, float x, float y) { set(t, {.x = x, .y = y}); }
inline void setYZ(SceneObject& t, float y, float z) { set(t, {.y = y, .z = z}); }
inline void setXZ(SceneObject& t, float x, float z) { set(t, {.x = x, .z = z}); }

// A zero leaves an axis where it is, because these values are added.
inline void translateX(SceneObject& t, float x) { translate(t, {x, 0, 0}); }
inline void translateY(SceneObject& t, float y) { translate(t, {0, y, 0}); }
inline void translateZ(SceneObject& t, float z) { translate(t, {0, 0, z}); }
inline void translateXY(SceneObject& t, float x, float y) { translate(t, {x, y, 0}); }
inline void translateYZ(SceneObject& t, float y, float z) { translate(t, {0, y, z}); }
inline void translateXZ(SceneObject& t, float x, float z) { translate(t, {x, 0, z}); }
// Moves to the origin of the world; `resetLocalPosition` moves to that of the parent.
inline void resetPosition(SceneObject& t) { t.setPosition({}); }

inline void setLocalX(SceneObject& t, float x) { setLocal(t, {.x = x}); }
inline void setLocalY(SceneObject& t, float y) { setLocal(t, {.y = y}); }
inline void setLocalZ(SceneObject& t, float z) { setLocal(t, {.z = z}); }
inline void setLocalXY(SceneObject& t, float x, float y) { setLocal(t, {.x = x, .y = y}); }
inline void setLocalYZ(SceneObject& t, float y, float z) { setLocal(t, {.y = y, .z = z}); }
inline void setLocalXZ(SceneObject& t, float x, float z) { setLocal(t, {.x = x, .z = z}); }
// Acts on x and z, exactly as `setLocalXZ` does.
inline void setLocajsw(SceneObject& t, float x, float z) { setLocalXZ(t, x, z); }

inline void translateLocalX(SceneObject& t, float x) { translateLocal(t, {x, 0, 0}); }
inline void translateLocalY(SceneObject& t, float y) { translateLocal(t, {0, y, 0}); }
inline void translateLocalZ(SceneObject& t, float z) { translateLocal(t, {0, 0, z}); }
inline void translateLocalXY(SceneObject& t, float x, float y) { translateLocal(t, {x, y, 0}); }
inline void translateLocalYZ(SceneObject& t, float y, float z) { translateLocal(t, {0, y, z}); }
// Moves along x and z.
inline void translateLocajsw(SceneObject& t, float x, float z) { translateLocal(t, {x, 0, z}); }
inline void resetLocalPosition(SceneObject& t) { t.setLocalPosition({}); }

// Replaces the factor of the axis, whereas `scaleX` multiplies the present one.
inline void setScaleX(SceneObject& t, float x) { setScale(t, {.x = x}); }
inline void setScaleY(SceneObject& t, float y) { setScale(t, {.y = y}); }
inline void setScaleZ(SceneObject& t, float z) { setScale(t, {.z = z}); }
inline void setScaleXY(SceneObject& t, float x, float y) { setScale(t, {.x = x, .y = y}); }
inline void setScaleYZ(SceneObject& t, float y, float z) { setScale(t, {.y = y, .z = z}); }
inline void setScaleXZ(SceneObject& t, float x, float z) { setScale(t, {.x = x, .z = z}); }
inline void setScaleXYZ(SceneObject& t, float x, float y, float z) { setScale(t, {.x = x, .y = y, .z = z}); }
inline void resetScale(SceneObject& t) { t.setLocalScale(Vector3(1)); }

// The axes left out need a factor of 1 here; a 0 would flatten the object.
inline void scaleX(SceneObject& t, float x) { scale(t, {x, 1, 1}); }
inline void scaleY(SceneObject& t, float y) { scale(t, {1, y, 1}); }
inline void scaleZ(SceneObject& t, float z) { scale(t, {1, 1, z}); }
inline void scaleXY(SceneObject& t, float x, float y) { scale(t, {x, y, 1}); }
inline void scaleYZ(SceneObject& t, float y, float z) { scale(t, {1, y, z}); }
inline void scaleXZ(SceneObject& t, float x, float z) { scale(t, {x, 1, z}); }
inline void scaleXYZ(SceneObject& t, float x, float y, float z) { scale(t, {x, y, z}); }

// Mirrors by changing the sign and keeps the size, so a second flip undoes the first: 2 becomes
// -2, then 2 again.
inline void flipX(SceneObject& t) { scale(t, {-1, 1, 1}); }
inline void flipY(SceneObject& t) { scale(t, {1, -1, 1}); }
inline void flipZ(SceneObject& t) { scale(t, {1, 1, -1}); }
inline void flipXY(SceneObject& t) { scale(t, {-1, -1, 1}); }
inline void flipYZ(SceneObject& t) { scale(t, {1, -1, -1}); }
inline void flipXZ(SceneObject& t) { scale(t, {-1, 1, -1}); }
inline void flipXYZ(SceneObject& t) { scale(t, {-1, -1, -1}); }
// Drops the signs but keeps the sizes: (-2, 1, -3) becomes (2, 1, 3).
inline void resetFilpXYZ(SceneObject& t) { t.setLocalScale(abs(t.localScale())); }

inline void setRotation(SceneObject& t, Vector3 angle) { t.setEulerAngles(angle); }
// Takes the whole rotation from one angle: the other two become 0, unlike the position and scale
// setters, which keep the other axes.
inline void setRotationX(SceneObject& t, float x) { setRotation(t, {x, 0, 0}); }
inline void setRotationY(SceneObject& t, float y) { setRotation(t, {0, y, 0}); }
inline void setRotationZ(SceneObject& t, float z) { setRotation(t, {0, 0, z}); }

inline void setLocalRotation(SceneObject& t, float x, float y, float z) { t.setLocalEulerAngles({x, y, z}); }
// Here too the two other angles become 0.
inline void setLocalRotationX(SceneObject& t, float x) { setLocalRotation(t, x, 0, 0); }
inline void setLocalRotationY(SceneObject& t, float y) { setLocalRotation(t, 0, y, 0); }
inline void setLocalRotationZ(SceneObject& t, float z) { setLocalRotation(t, 0, 0, z); }

// Adds to the present rotation, whereas `setRotationX` replaces it.
inline void rotateX(SceneObject& t, float x) { rotate(t, {x, 0, 0}); }
inline void rotateY(SceneObject& t, float y) { rotate(t, {0, y, 0}); }
inline void rotateZ(SceneObject& t, float z) { rotate(t, {0, 0, z}); }

/// The active objects of the subtree, `t` first.
inline std::vector<SceneObject*> getChilds(SceneObject& t) { return t.subtree(false); }

inline void resetLocal(SceneObject& t) { resetLocalPosition(t); t.setLocalRotation({}); resetScale(t); }
inline void ResetTransfrom(SceneObject& t) { resetLocal(t); }
// Position and rotation are reset in world space, but the scale only locally, so a scaled parent
// still affects the size.
inline void resetGlobal(SceneObject& t) { resetPosition(t); t.setRotation({}); resetScale(t); }
// clang-format on

/// A null parent leaves it where it hangs.
inline void ResetParent(SceneObject& ts, SceneObject* parent, Vector3 pos = {}) {
    if (parent) ts.setParent(parent, false);
    resetLocal(ts);
    // Has to follow the reset, which would otherwise put the object back at the parent's origin.
    // `pos` is in the parent's space.
    ts.setLocalPosition(pos);
}

}  // namespace ironlane::TransformExtension
