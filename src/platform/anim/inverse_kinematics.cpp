/*
 * Aims nodes at a world point by laying a weighted turn over their current rotation. An arm is
 * solved in two steps: the elbow opens until the hand is as far from the shoulder as the point is,
 * then the shoulder swings the hand onto it.
 */
#include "platform/anim/inverse_kinematics.h"

namespace ironlane::InverseKinematics {
namespace {

constexpr float widestLook = 75;  ///< Degrees.

void turn(SceneObject& node, const Quat& change, float weight) {
    node.setRotation(slerp(Quat(), change, weight) * node.rotation());
}

}  // namespace

void lookAt(SceneObject& node, Vector3 point, float weight) {
    const Vector3 direction = point - node.position();
    const float angle = angleBetween(node.forward(), direction);
    // A turn above 75 degrees is scaled down to 75: at 150 degrees the factor is 0.5. The floor of
    // 1 keeps a zero angle from dividing by zero.
    turn(node, rotationBetween(node.forward(), direction), weight * std::min(1.0f, widestLook / std::max(angle, 1.0f)));
}

void reach(SceneObject& hand, Vector3 point, float weight) {
    SceneObject* elbow = hand.parent();
    SceneObject* shoulder = elbow ? elbow->parent() : nullptr;
    if (!shoulder) return;
    const Vector3 upper = shoulder->position() - elbow->position();
    const Vector3 lower = hand.position() - elbow->position();
    const float lengths = length(upper) * length(lower);
    if (lengths <= 0) return;

    const float cosine =
        (squaredLength(upper) + squaredLength(lower) - squaredLength(point - shoulder->position())) / (2 * lengths);
    const Vector3 hinge = normalized(cross(upper, lower));
    // The law of cosines gives the elbow's angle. With both bones 1 long and the point 3 away the
    // cosine is -3.5, clamped to -1: a straight arm.
    const float opening = std::acos(clamp(cosine, -1, 1)) * degreesPerRadian - angleBetween(upper, lower);
    turn(*elbow, aroundAxis(opening, hinge == Vector3() ? elbow->right() : hinge), weight);
    turn(*shoulder, rotationBetween(hand.position() - shoulder->position(), point - shoulder->position()), weight);
}

}  // namespace ironlane::InverseKinematics
