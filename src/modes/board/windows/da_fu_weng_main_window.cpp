/*
 * Keeps the counters in step with the archive through change events, and starts rolls on the board
 * scene. Candies won on the board arrive as a message and fly to the level button; each is
 * credited as it lands, which raises the candy event and so pays any level that is reached. Until
 * then they are recorded as owed. Listeners live from OnShown to OnHide, and both must name the
 * same events and methods.
 */
#include "modes/board/windows/da_fu_weng_main_window.h"
#include "framework/lookup.h"

#include "data/archive.h"
#include "data/config/fixed_ids.h"
#include "framework/event_dispatcher.h"
#include "framework/logic_scene_manager.h"
#include "framework/object_timers.h"
#include "modes/board/da_fu_weng_scene.h"
#include "modes/board/windows/candy_levels.h"
#include "modes/board/windows/da_fu_weng_buy_shai_zi_count_window.h"
#include "modes/board/windows/da_fu_weng_tang_guo_level_infos_window.h"
#include "modes/board/windows/da_fu_weng_zhi_ding_shai_zi_window.h"
#include "platform/math/random.h"
#include "platform/ui/screen.h"
#include "screens/guide_manger.h"
#include "screens/ui_manager_extension.h"
#include "services/analytics/game_events.h"

namespace ironlane {
namespace {

// The change event of an item is the base id plus the item's id.
constexpr int dieChange = EventID::ItemCountChangeBaseId + ItemId::Die;
constexpr int candyChange = EventID::ItemCountChangeBaseId + ItemId::Candy;
constexpr std::array counterEvents{EventID::CoinChange, EventID::DiamondChange, dieChange};

constexpr float guideWatchSeconds = 4;
constexpr float barSeconds = 0.2f;

constexpr int candyScatter = 100;        ///< UI units to each side.
constexpr float shortestScatter = 0.1f;  ///< Seconds, as are the following.
constexpr float longestScatter = 0.3f;
constexpr float hoverSeconds = 0.2f;
constexpr float shortestFlight = 0.5f;
constexpr float longestFlight = 1.1f;

// True only while a board exists and is in its Play state; both ways to roll and the guide depend
// on it.
bool awaitsRoll() {
    const DaFuWengScene* board = DaFuWengScene::instance();
    return board && board->GetState() == DaFuWengState::Play;
}

}  // namespace

void DaFuWengMainWindow::OnInit() {
    BoundWindow::OnInit();
    uis.backBtn->onClick.set({this, &DaFuWengMainWindow::OnSystemBackKey});
    uis.saiziBtn->onClick.set({this, &DaFuWengMainWindow::UseShaiZi});
    uis.zhidingsaiziBtn->onClick.set({this, &DaFuWengMainWindow::ZhiDingShaiZi});
    uis.levelRewardBtn->onClick.set(
        [] { UIManager::Singleton().Open<DaFuWengTangGuoLevelInfosWindow>(UILayer::HUD3, true); });
    // A provisional maximum; RefreshTangGuo sets the real one when the window is shown.
    candyBar().setMax(1);
}

void DaFuWengMainWindow::OnShown() {
    EventDispatcher& events = EventDispatcher::Singleton();
    for (const int event : counterEvents) events.AddListener(event, Action{this, &DaFuWengMainWindow::Refresh});
    events.AddListener(candyChange, Action{this, &DaFuWengMainWindow::RefreshTangGuo});
    Refresh();
    RefreshTangGuo();
    // The timer serves as a poll: for up to four seconds it asks whether the board is ready for a
    // roll. The value that it passes is not used.
    ObjectTimers::value(uis.saiziBtn, 0, 1, guideWatchSeconds, {this, [this](float) { guideToFirstRoll(); }});
    // A fight ends in one of these; painted ahead, a little each frame, they open without a stall.
    UIManager::Singleton().Prepare(
        {WinResConfig::DaFuWengAIBattleSuccessWindow.name, WinResConfig::DaFuWengAIBattleFailWindow.name});
}

void DaFuWengMainWindow::OnHide() {
    EventDispatcher& events = EventDispatcher::Singleton();
    // The listeners go before the candies land below, so those landings no longer refresh a window
    // that is being hidden.
    for (const int event : counterEvents) events.RemoveListener(event, Action{this, &DaFuWengMainWindow::Refresh});
    events.RemoveListener(candyChange, Action{this, &DaFuWengMainWindow::RefreshTangGuo});
    // Candies in flight are credited now, else leaving the board loses them; a level they fill pays at the next show.
    while (!flyingCandies.empty()) landCandy(*flyingCandies.back());
}

void DaFuWengMainWindow::OnSystemBackKey() {
    CloseSelf();
    LogicSceneManager::Singleton().EnterScene("MainScene");
}

void DaFuWengMainWindow::HandleMessage(int msgId, const std::any& para) {
    if (const auto* flight = unbox<BoardMessage::Candies>(para); flight && msgId == BoardMessage::FlyCandies)
        flyCandies(*flight);
}

void DaFuWengMainWindow::Refresh() {
    uis.saiziBtn->setText(std::to_string(Archive::GetItemCount(ItemId::Die)));
    uis.coinBtn->setText(std::to_string(Archive::GetCoin()));
    uis.diamondBtn->setText(std::to_string(Archive::GetDiamond()));
}

void DaFuWengMainWindow::RefreshTangGuo() {
    ui::Panel& rewardCell = Lookup::child<ui::Panel>(*uis.levelRewardBtn, "rewardItem");
    // Spending candies in climb() raises the candy event, so this method runs again inside the
    // call. The inner run starts from the raised level and the candies left over, and the outer
    // one then draws the same final state.
    if (const RewardList rewards = CandyLevels::climb(); !rewards.empty())
        UIManagerExtension::ShowRewards(rewards, &rewardCell, "dafuwengTangGuoLevel", true);

    const auto& level = CandyLevels::next();
    candyBar().setMax(level.needCount());
    // The bar shows what is left after the payment: with 3 candies over and 15 needed it runs to 3
    // of 15.
    candyBar().tweenValue(Archive::GetItemCount(ItemId::Candy), barSeconds);
    UIManagerExtension::SetItemInfo(rewardCell, level.rewardItemId(), level.rewardCount());
}

void DaFuWengMainWindow::UseShaiZi() {
    if (!awaitsRoll()) return;
    // Without dice the press leads to the shop, and no roll starts.
    if (Archive::GetItemCount(ItemId::Die) == 0) {
        UIManager::Singleton().Open<DaFuWengBuyShaiZiCountWindow>(UILayer::HUD1, true);
        return;
    }
    Archive::SubItemCount(ItemId::Die, 1);
    // The instance is not null here, because awaitsRoll() has just found the board.
    DaFuWengScene::instance()->UseShaiZi();
    GameEvents::itemsSpent(ItemId::Die, 1, "dafuwong_start");
}

void DaFuWengMainWindow::ZhiDingShaiZi() {
    // No die is taken for this throw; the window that opens asks for an ad instead.
    if (awaitsRoll()) UIManager::Singleton().Open<DaFuWengZhiDingShaiZiWindow>(UILayer::HUD1, true);
}

void DaFuWengMainWindow::guideToFirstRoll() {
    if (!awaitsRoll()) return;
    // Ends the poll, so that the guide is opened once per showing of the window and not at every
    // tick.
    ObjectTimers::cancel(uis.saiziBtn);
    GuideManger::Singleton().OpenGuide(uis.saiziBtn, "dafuwengshaizi");
}

ui::ProgressBar& DaFuWengMainWindow::candyBar() const {
    return Lookup::child<ui::ProgressBar>(*uis.levelRewardBtn, "tangguoProgress");
}

void DaFuWengMainWindow::flyCandies(const BoardMessage::Candies& flight) {
    // The message gives a screen point, while the candies are children of the root and need its
    // local coordinates.
    const Vector2 start = uis.root->rootToLocal(ui::screen().screenToRoot(Vector2(flight.screenPoint)));
    for (int i = 0; i < flight.count; ++i) launchCandy(start);
    // Recorded once, after the whole batch has joined the list.
    oweFlyingCandies();
    GameEvents::itemsGained(ItemId::Candy, flight.count, "dafuwong_tangguojiangli");
}

// Sends one candy on its way in two legs: a short random scatter around the start, then, after a
// pause, the flight to the level button. Random durations keep a batch from moving as one.
void DaFuWengMainWindow::launchCandy(Vector2 start) {
    ui::Panel& candy = Lookup::page(WinResConfig::DaFuWengMainWindow.package, "FlyComponent");
    Lookup::child(candy, "iconLoader")
        .setIcon(UIManagerExtension::GetItemUrl(configs().itemSet.GetItem(ItemId::Candy)->icon()));
    uis.root->addChild(candy);
    candy.setCentre(start);
    // Listed before it moves, so that OnHide can credit it in either leg.
    flyingCandies.emplace_back(candy);

    const auto flyHome = [this, &candy] {
        // moveTo takes the corner and not the centre, hence half the size is subtracted: for a
        // centre at 200 and a width of 40, x is 180. The target is read as this leg begins, after
        // the scatter.
        const Vector2 target =
            Lookup::child(*uis.levelRewardBtn, "tangguoImage").centreIn(*uis.root) - candy.size() / 2.0f;
        candy.moveTo(target, Random::range(shortestFlight, longestFlight))
            .setDelay(hoverSeconds)
            .onComplete({&candy, [this, &candy] { landCandy(candy); }});
    };
    const Vector2 scatter{Random::range(-candyScatter, candyScatter), Random::range(-candyScatter, candyScatter)};
    candy.moveTo(candy.position() + scatter, Random::range(shortestScatter, longestScatter))
        .onComplete({&candy, flyHome});
}

// Replaces the owed amount with the number still in flight: five launched owe 5, and after two
// landings 3.
void DaFuWengMainWindow::oweFlyingCandies() const {
    // Saved with the landing that sent them, so that a game that ends while they fly pays them at its next start.
    Archive::SetOwedItems({{ItemId::Candy, static_cast<int>(flyingCandies.size())}});
}

// Moves one candy from the flying list to the archive. It leaves the list first, so that the debt
// written afterwards no longer counts it, and while the widget still exists to be compared.
void DaFuWengMainWindow::landCandy(ui::Widget& candy) {
    std::erase(flyingCandies, Ref(candy));
    candy.destroyNow();
    // Raises the candy event, through which a shown window moves the bar and pays a filled level.
    Archive::AddItemCount(ItemId::Candy, 1);
    oweFlyingCandies();
    Lookup::transition(*uis.levelRewardBtn, "getTangGuo").play();
}

}  // namespace ironlane
