#include "modes/board/shai_zi.h"

#include <algorithm>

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

const SceneObject& ShaiZi::upperSide() const {
    const auto height = [](const SceneObject* side) { return side->position().y; };
    return *std::ranges::max(object().children(), {}, height);
}

int ShaiZi::upperFace() const {
    return std::stoi(upperSide().name());
}

void ShaiZi::onPhysicsStep() {
    // Else a die can fall asleep on an edge or against a wall, showing two faces, and the one read looks arbitrary.
    if (length(rigid->velocity()) > stallingSpeed || length(rigid->angularVelocity()) > stallingSpin) return;
    const Vector3 facing = upperSide().position() - object().position();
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
