#include "modes/board/da_fu_weng_scene.h"
#include "framework/lookup.h"
#include "framework/names/windows.h"

#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "framework/logic_scene_manager.h"
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "modes/board/board_messages.h"
#include "modes/board/car_da_fu_weng.h"
#include "modes/board/shai_zi.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/shader_globals.h"
#include "platform/scene/tween.h"
#include "platform/storage/stored_settings.h"

namespace ironlane {
namespace {

constexpr Vector3 boardPosition{0, -1000, -1000};  ///< Far from the main road's level, which stays.
constexpr int noBoard = 0;
constexpr int firstBoard = 1;
constexpr float placingInterval = 0.06f;  ///< Seconds from one grid to the next.
constexpr float popTime = 0.25f;          ///< Seconds that a grid or its prize takes to grow or shrink.
constexpr float hopTime = 0.3f;           ///< Seconds.
constexpr float pointerHeight = 6.9f;     ///< In the token's own space.
constexpr float tallAspect = 9 / 19.5f;
constexpr float shortAspect = 9 / 16.0f;
constexpr float shortScreenWidening = 1.1f;
constexpr Vector3 besideEnemy{0.2f, 0, -0.25f};
constexpr Vector3 beforeBox{0, 0, -0.4f};
constexpr Vector3 shrunk{0.01f};

CarDaFuWeng& makeToken(int carId, SceneObject& parent) {
    const CarItem& row = *configs().CarSet.GetItem(carId);
    auto& token = Lookup::instance(row.templatePath(), &parent).addComponent<CarDaFuWeng>();
    token.cfg = &row;
    return token;
}

/// On a short screen the HUD takes more of the height, so the board must take less.
void fitToScreen(Camera& camera) {
    camera.fieldOfView *= lerp(1.0f, shortScreenWidening, inverseLerp(tallAspect, shortAspect, camera.aspect()));
}

/// The first empty grid from a random one on.
std::optional<int> drawEmptyGrid() {
    const int start = Random::range(0, boardGridCount);
    for (int step = 0; step < boardGridCount; ++step) {
        const int grid = (start + step) % boardGridCount + 1;
        if (Archive::GetDaFuWengGridData(grid)->type() == DaFuWengGridType::Empty) return grid;
    }
    return std::nullopt;
}

/// What stands in the middle of a grid makes way for the token.
void showPrize(const SceneObject& grid, bool shown) {
    SceneObject* prize = grid.find("prize");
    if (!prize) return;
    Tweens::cancel(*prize);
    Tweens::scale(*prize, shown ? Vector3(1) : shrunk, popTime).setEase(shown ? Ease::OutBack : Ease::InBack);
}

}  // namespace

void DaFuWengScene::Init() {
    _instance = this;
    ShaderGlobals::straightenWorld();
    loadLevel();
    UIManager::Singleton().Close(WinResConfig::MainWindow.name);
    UIManager::Singleton().Open(BoardMessage::Hud, UILayer::MainUI, true);
}

void DaFuWengScene::Show() {
    UIManager::Singleton().Hide(WinResConfig::MainWindow.name);
}

void DaFuWengScene::Hide() {
    // The board's windows reach the scene through it; left set, they would reach a board that is gone.
    if (_instance == this) _instance = nullptr;
    // A roll left on its way is saved as far as it went, as the board is.
    StoredSettings::holdSaves(false);
    UIManager::Singleton().Open(WinResConfig::MainWindow.name, UILayer::MainUI, true);
}

void DaFuWengScene::Destroy() {
    if (sceneRoot) sceneRoot->destroyNow();
}

void DaFuWengScene::loadLevel() {
    state = DaFuWengState::Init;
    if (Archive::GetDaFuWengLevelId() == noBoard) {
        Archive::RandomDaDuWengData();
        Archive::SetDaFuWengLevelId(firstBoard);
    }
    Destroy();
    gridTransforms.clear();

    // Every board that is drawn has the same id, so a stored one is not trusted to name a template.
    sceneRoot = &Lookup::instance(fmt::format("Entities/DaFuWong/DaFuWong_{:02}", firstBoard));
    sceneRoot->setPosition(boardPosition);
    gridDatasRoot = sceneRoot->find("GridDatas");
    for (int grid = 1; grid <= boardGridCount; ++grid)
        Tweens::delayedCall(*sceneRoot, static_cast<float>(grid - 1) * placingInterval,
                            [this, grid] { placeGrid(grid); });

    saiziSceneRoot = ResHelper::Instantiate("Entities/DaFuWong/DaFuWong_ShaiZi", sceneRoot);
    saiziSceneRoot->setPosition({});
    saiziSceneCamera = Lookup::node(*saiziSceneRoot, "ShaiZiCamera").component<Camera>();
    for (Camera* camera : sceneRoot->componentsInChildren<Camera>()) fitToScreen(*camera);
}

void DaFuWengScene::placeGrid(int grid) {
    gridTransforms.emplace_back(makeGridModel(grid));
    if (Archive::GetDaFuWengGridData(grid)->type() == DaFuWengGridType::Enemy) CreateAICar(grid, false);
    if (grid == boardBigBoxGrid) {
        baoXiangTrans = gridTransforms.back();
        UpdateBaoXiangMul();
    }
    if (grid == boardGridCount) {
        CreateHost();
        state = DaFuWengState::Play;
    }
}

SceneObject& DaFuWengScene::makeGridModel(int grid) {
    SceneObject& anchor = Lookup::node(*sceneRoot, fmt::format("Nodes/{}", grid));
    anchor.setActive(false);
    const dafuwenGridItem& row = *Archive::GetDaFuWengGridData(grid);
    SceneObject& model = Lookup::instance(row.templatePath(), sceneRoot);
    model.setName(std::to_string(row.id()));
    model.setPosition(anchor.position());
    model.setRotation(anchor.rotation());
    model.setLocalScale(shrunk);
    Tweens::scale(model, anchor.localScale(), popTime).setEase(Ease::OutBack);
    return model;
}

void DaFuWengScene::CreateHost() {
    if (host) return;
    const int carId = Archive::GetCurSelectCarId();
    host = makeToken(carId, *sceneRoot);
    host->isHost = true;
    LevelRuntime::Singleton()->AddCar(*host);
    host->SetAttribute(Archive::GetCarLevel(carId) + 1);
    host->SetGaiLiangAttribute(Archive::GetCarGaiLiangLevel(carId) + 1);
    host->Init();

    setHostGrid(Archive::GetDaFuWengHostLastGridIndex() - 1);
    host->object().setPosition(standingPoint(hostCurGridIndex));
    ResHelper::AddChild(Lookup::instance("Effect/Qmv/Role_zhishijiantou"), &host->object(), Axis::up * pointerHeight);
    AdjustHostPos();
}

void DaFuWengScene::CreateAICar(int grid, bool reRandom) {
    if (const std::optional<int> found = reRandom ? drawEmptyGrid() : std::nullopt) {
        Archive::SetDaFuWengGridToEmptyGrid(grid);
        Archive::RandomAndSaveDaDuWengAiCarData(*found, false);
        // Else the beaten enemy's grid would still look like a fight, and its new one like an empty grid.
        for (const int changed : {grid, *found}) {
            gridTransforms[changed - 1]->destroy();
            gridTransforms[changed - 1] = makeGridModel(changed);
        }
        grid = *found;
    }
    const int carId = Archive::GetDaFuWengGridData(grid)->paras()[Archive::GetDaFuWengGridIntPara(grid)];
    CarDaFuWeng& enemy = makeToken(carId, *gridDatasRoot);
    enemy.object().setName(std::to_string(grid));
    enemy.object().setPosition(standingPoint(grid - 1));
    enemy.SetAttribute(1);
    enemy.SetGaiLiangAttribute(1);
    enemy.Init();
    enemy.SetZhanLi(Archive::GetDaFuWengGridAiCarZhanLi(grid));
}

void DaFuWengScene::UseShaiZi() {
    throwDie(std::nullopt);
}

void DaFuWengScene::ZhiDingShaiZi(int face) {
    throwDie(face);
}

void DaFuWengScene::throwDie(std::optional<int> face) {
    if (!host || host->IsDead() || state != DaFuWengState::Play) return;
    // From the die that is paid to what the landing gives, a roll reaches the disk whole or not at all.
    StoredSettings::holdSaves(true);
    // Below the floor's node, the die casts its shadow on it.
    if (SceneObject* die = ResHelper::Instantiate(ShaiZi::templatePath(face), saiziSceneRoot->find("floor")))
        die->addComponent<ShaiZi>().Use();
}

void DaFuWengScene::HostMoveGrid(int count) {
    state = DaFuWengState::Move;
    host->setRobotAniIsRunValue(count > 0);
    if (count <= 0) {
        AdjustHostPos();
        TriggerEvent(hostGridRow());
        // A fight is part of the roll that led to it, and lets go once it is settled.
        if (hostGridRow().type() != DaFuWengGridType::Enemy) StoredSettings::holdSaves(false);
        return;
    }
    setHostGrid((hostCurGridIndex + 1) % boardGridCount);
    const Vector3 goal = standingPoint(hostCurGridIndex);
    turnHostToward(goal);
    Tweens::move(host->object(), goal, hopTime).onComplete([this, count] { HostMoveGrid(count - 1); });
}

void DaFuWengScene::AdjustHostPos() {
    const DaFuWengGridType kind = hostGridRow().type();
    if (kind == DaFuWengGridType::Enemy) host->object().setPosition(standingPoint(hostCurGridIndex) + besideEnemy);
    if (kind == DaFuWengGridType::TreasureBox) host->object().setPosition(standingPoint(hostCurGridIndex) + beforeBox);
}

void DaFuWengScene::UpdateBaoXiangMul() {
    if (!baoXiangTrans) return;
    const int multiple = Archive::DaFuWengBigBaoXiangMultiple();
    Lookup::node(*baoXiangTrans, "RayLight_Start/X").setActive(multiple > 1);
    Lookup::node(*baoXiangTrans, "RayLight_Start/2").setActive(multiple == 2);
    Lookup::node(*baoXiangTrans, "RayLight_Start/3").setActive(multiple == 3);
}

void DaFuWengScene::Rebirth() {
    TriggerEventEnd();
    CreateHost();
}

void DaFuWengScene::ReStart() {
    Archive::SetDaFuWengHostLastGridIndex(1);
    Archive::ResetDaFuWengBigBaoXiangMultiple();
    Archive::SetItemCount(ItemId::Candy, 0);
    CreateHost();
    TriggerEventEnd();
    UpdateBaoXiangMul();
}

void DaFuWengScene::resetLevel() {
    Archive::SetDaFuWengLevelId(noBoard);
    loadLevel();
}

void DaFuWengScene::BaoXiangRewardCmp() {
    TriggerEventEnd();
    resetLevel();
}

void DaFuWengScene::setHostGrid(int index) {
    showPrize(hostGrid(), true);
    hostCurGridIndex = index;
    showPrize(hostGrid(), false);
}

void DaFuWengScene::turnHostToward(Vector3 point) {
    host->object().setForward((point - host->object().position()) * Vector3(1, 0, 1));
}

SceneObject& DaFuWengScene::hostGrid() const {
    return *gridTransforms[hostCurGridIndex];
}

const dafuwenGridItem& DaFuWengScene::hostGridRow() const {
    return *Archive::GetDaFuWengGridData(hostCurGridIndex + 1);
}

Vector3 DaFuWengScene::standingPoint(int index) const {
    return gridTransforms[index]->position() + hostHighOffset;
}

}  // namespace ironlane
