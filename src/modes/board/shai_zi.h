#pragma once

#include "platform/physics/rigid_body.h"

namespace ironlane {

/// The die (shai zi) of one roll. Its object's children mark its sides, each named by the value that it shows.
class ShaiZi final : public Component {
public:
    /// The template of the die that shows `face` on every side; without one, that of the ordinary die.
    static std::string templatePath(std::optional<int> face);

    /// Throws it for the board, which it tells the result.
    void Use();
    /// Flings it up and forward from the world's origin, with a random turn and spin.
    void launch();
    /// The value of the highest side; 1 for a die without numbered sides.
    int upperFace() const;

    void onPhysicsStep() override;
    void onUpdate() override;

private:
    void onCreate() override;

    /// The highest of the children named by a face, the first of them on equal heights; null when there is none.
    const SceneObject* upperSide() const;

    Ref<RigidBody> rigid;
    int sleepFrameCount = 10;  ///< Frames that it must yet be found at rest before it is read.
};

}  // namespace ironlane
