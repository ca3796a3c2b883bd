/*
 * Offers a car to try, shown on a small 3D stage whose camera draws into the window. The offer
 * arrives as a message with the car's id, which fills in the texts and arms the button. Accepting,
 * at once the first time and after a rewarded ad later, counts towards the car's reward, closes
 * the window and puts the car into the level.
 */
#include "modes/run/try_out_window.h"
#include "framework/lookup.h"

#include "battle/level/level_runtime.h"
#include "data/archive.h"
#include "data/table_extension.h"
#include "framework/names/texts.h"
#include "framework/res_helper.h"
#include "modes/showroom/turntable.h"
#include "platform/render/camera.h"
#include "platform/storage/stored_settings.h"
#include "screens/ui_manager_extension.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

constexpr const char* firstOfferKey = "FirstTryOut";
const Vector3 stagePosition{1000, -500, -500};

}  // namespace

void TryOutWindow::OnInit() {
    BoundWindow::OnInit();
    uis.closeBtn->onClick.set({this, &TryOutWindow::Back});
    buildStage();
    GameEvents::adOffered(AdSceneId::Trial);

    // Read before the key is written: the other way round, no offer would count as the first.
    isFirst = !StoredSettings::has(firstOfferKey);
    Archive::Set(firstOfferKey, 1);
    if (isFirst) makeFree();
}

void TryOutWindow::buildStage() {
    sceneRoot = &Lookup::instance("TryOutSceneRoot");
    sceneRoot->setPosition(stagePosition);
    sceneCarRoot = &Lookup::node(*sceneRoot, "CarRoot");
    if (auto* camera = Lookup::node(*sceneRoot, "MainCamera").component<Camera>())
        uis.sceneLoader->setTexture(camera->target);
}

// Hides the close button as well as the ad icon, so the player leaves the first offer by accepting
// it.
void TryOutWindow::makeFree() {
    uis.closeBtn->setVisible(false);
    ui::Widget& adIcon = Lookup::child(*uis.adBtn, "adLoader");
    adIcon.setVisible(false);
    adIcon.setWidth(0);
    Lookup::transition(*uis.root, "t0").stop();
}

void TryOutWindow::OnClose() {
    if (sceneRoot) sceneRoot->destroy();
}

void TryOutWindow::HandleMessage(int msgId, const std::any& para) {
    // A payload that isn't an int gives null here, and the message is then ignored, as is an id
    // with no car in the config.
    const int* id = unbox<int>(para);
    if (msgId != offerCarMessage || !id) return;
    if (const CarItem* car = configs().CarSet.GetItem(*id)) offer(*car);
}

void TryOutWindow::offer(const CarItem& car) {
    using namespace TableExtension;
    carId = car.id();
    Turntable::present(*sceneRoot, *sceneCarRoot, car);

    // Every car offered needs a trialReward found in RewardItemSet, whose item is in itemSet:
    // neither lookup is checked.
    const RewardItemItem& reward = *configs().RewardItemSet.GetItem(car.trialReward());
    const std::string rewardName = GetLanguageText(configs().itemSet.GetItem(reward.itemId())->nameId());
    uis.titleTxt->setText(GetLanguageTextFormat(Text::TryOutTitle, GetLanguageText(car.name())));
    uis.descTxt->setText(GetLanguageTextFormat(Text::TryOutReward, car.trialNum(), rewardName));
    uis.quelityLoader->setUrl(UIManagerExtension::GetItemUrl(car.quality()));
    uis.countProgress->setMax(car.trialNum());
    uis.countProgress->setValue(Archive::GetTryOutCarCount(carId));
    // The handler keeps references to these two config rows, so they must outlive the window.
    uis.adBtn->onClick.set({this, [this, &car, &reward] { TryOut(car, reward); }});
}

void TryOutWindow::TryOut(const CarItem& car, const RewardItemItem& reward) {
    if (IsClose()) return;
    const Action acceptOffer{this, [this, &car, &reward] { accept(car, reward); }};
    isFirst ? acceptOffer() : AdSdkManager::ShowRewarded(AdSceneId::Trial, acceptOffer);
}

void TryOutWindow::accept(const CarItem& car, const RewardItemItem& reward) {
    Archive::AddTryOutCarCount(carId);
    // With a trialNum of 3, the third acceptance brings the count to 3, which pays the reward and
    // starts again from 0. Reaching it by more than one also pays, should the saved count already
    // stand at or above trialNum.
    if (Archive::GetTryOutCarCount(carId) >= car.trialNum()) {
        Archive::SetTryOutCarCount(carId, 0);
        UIManagerExtension::ShowRewards(reward, uis.adBtn, "");
    }
    Back();
    // The window can be accepted with no level loaded; the try still counts, but no car is made.
    if (LevelRuntime* level = LevelRuntime::Singleton()) level->CreateTryOutCar(carId);
}

void TryOutWindow::Back() {
    uis.sceneLoader->setVisible(false);
    CloseSelf();
}

}  // namespace ironlane
