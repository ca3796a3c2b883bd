#include "modes/board/shai_zi.h"

#include <charconv>
#include <optional>

#include "data/config/tuning.h"
#include "framework/ui/ui_manager.h"
#include "modes/board/board_messages.h"
#include "modes/board/da_fu_weng_scene.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"

namespace ironlane {
namespace {

constexpr int ordinaryDie = 7;
constexpr float upwardSpeed = 6;       ///< Metres a second.
constexpr float topSpin = 23;          ///< Radians a second.
constexpr float stallingSpeed = 0.2f;  ///< Metres a second.
constexpr float stallingSpin = 0.3f;   ///< Radians a second.
constexpr float topplingSpin = 3;      ///< Radians a second.
constexpr float flatEnough = 5;        ///< Degrees.

float randomSpin() {
    return static_cast<float>(Random::range(-90, 90));
}

/// The number on a side of the die, or none for a child that is no side (a glow, an effect).
std::optional<int> faceOf(const SceneObject& child) {
    const std::string& name = child.name();
    int face = 0;
    const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), face);
    if (fault != std::errc() || end != name.data() + name.size() || face < 1 || face > 6) return std::nullopt;
    return face;
}

}  // namespace

std::string ShaiZi::templatePath(std::optional<int> face) {
    return "Entities/DaFuWong/Element/df_shaizi0" + std::to_string(face.value_or(ordinaryDie));
}

void ShaiZi::onCreate() {
    rigid = object().component<RigidBody>();
}

void ShaiZi::Use() {
    DaFuWengScene::instance()->SetState(DaFuWengState::UseShaiZi);
    launch();
}

void ShaiZi::launch() {
    object().setPosition({});
    for (const Vector3& axis : {Axis::right, Axis::up, Axis::forward})
        object().setRotation(object().rotation() * aroundAxis(static_cast<float>(Random::range(-180, 180)), axis));
    rigid->setVelocity({0, upwardSpeed, Random::range(3.5f, 5.0f) * 1.2f});
    rigid->setAngularVelocity({randomSpin(), randomSpin(), randomSpin()});
    rigid->maxAngularSpeed = topSpin;
}

const SceneObject* ShaiZi::upperSide() const {
    const SceneObject* upper = nullptr;
    for (const SceneObject* child : object().children()) {
        // Only the numbered sides: reading any other child as a number would throw, and end the game.
        if (faceOf(*child) && (!upper || child->position().y > upper->position().y)) upper = child;
    }
    return upper;
}

int ShaiZi::upperFace() const {
    const SceneObject* side = upperSide();
    return side ? *faceOf(*side) : 1;
}

void ShaiZi::onPhysicsStep() {
    // Else a die can fall asleep on an edge or against a wall, showing two faces, and the one read looks arbitrary.
    if (length(rigid->velocity()) > stallingSpeed || length(rigid->angularVelocity()) > stallingSpin) return;
    const SceneObject* side = upperSide();
    if (!side) return;
    const Vector3 facing = side->position() - object().position();
    if (angleBetween(facing, Axis::up) > flatEnough)
        rigid->setAngularVelocity(normalized(cross(facing, Axis::up)) * topplingSpin);
}

void ShaiZi::onUpdate() {
    DaFuWengScene* board = DaFuWengScene::instance();
    if (!board || board->GetState() != DaFuWengState::UseShaiZi || !rigid->isSleeping()) return;
    if (sleepFrameCount-- > 0) return;
    board->HostMoveGrid(upperFace());
    const Vector3 screenPoint = board->saiziSceneCamera->worldToScreen(object().position());
    UIManager::Singleton().SendMessage(BoardMessage::Hud, BoardMessage::FlyCandies,
                                       BoardMessage::Candies{Tuning::CandiesPerRoll(), screenPoint});
    object().destroy();
}

}  // namespace ironlane
