/*
 * Binds one row of the seasonal task table to its cell and carries out the claim or purchase
 * behind the button. The task type picks the path: the two purchase types have a Currency, and the
 * player's balance serves as the count, while other types count progress. The row's own count is
 * the target for both, as a price or as a goal. The constructor reads the saved state, show()
 * fills the cell and sets the click, and followCounts() brings the same cell up to date later.
 */
#include "home/rewards/season_task.h"
#include "framework/lookup.h"

#include "data/archive.h"
#include "data/red_point_data_filter.h"
#include "data/table_extension.h"
#include "framework/names/texts.h"
#include "screens/prices.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {

struct SeasonTask::Currency {
    int itemId;
    std::string_view icon;
};

// The initializer of count calls currency(), which reads data, so data must stay declared before
// count in the class.
SeasonTask::SeasonTask(int index, const shengdanItem& row, ui::Panel& cell)
    : index(index), data(&row), rewardCfg(configs().RewardItemSet.GetItem(row.rewardId())), itemUis(cell),
      isCmp(Archive::IsShengDanItemCmp(index)),
      count(currency() ? Archive::GetItemCount(currency()->itemId) : RedPointDataFilter::taskProgress(row.taskType())) {
}

const SeasonTask::Currency* SeasonTask::currency() const {
    static constexpr Currency coins{ItemId::Coin, "home_Token_Gold"};
    static constexpr Currency diamonds{ItemId::Diamond, "home_Token_Diamonds"};
    switch (data->taskType()) {
    case TaskType::CoinPurchase: return &coins;
    case TaskType::DiamondPurchase: return &diamonds;
    default: return nullptr;
    }
}

SeasonTask::Standing SeasonTask::standing() const {
    // Done outranks enough, so a finished task never counts as ready again, however much money the
    // player has.
    if (isCmp) return Standing::cmp;
    return isEnough() ? Standing::canDo : Standing::notToDo;
}

void SeasonTask::show() const {
    UIManagerExtension::SetItemInfoByRewardId(*itemUis.rewardItem.root, data->rewardId());
    if (!isKnownType()) return;

    const Currency* price = currency();
    ui::Button& button = price ? *itemUis.buyBtn : *itemUis.getBtn;
    if (price) {
        button.setText(std::to_string(data->count()));
        Lookup::child(button, "iconLoader").setIcon(UIManagerExtension::GetItemUrl(price->icon));
    } else {
        button.setTextId(Text::SeasonClaim);
    }
    showStanding();
    // The handler keeps its own copy of the task, so it doesn't depend on where the original is
    // stored. The copy's count and isCmp stay as they are now.
    if (!isCmp) button.onClick.set({&button, [task = *this] { task.act(); }});
}

void SeasonTask::followCounts() {
    if (!isKnownType()) return;
    // Only money is read again; progress keeps the value from construction.
    if (const Currency* price = currency()) count = Archive::GetItemCount(price->itemId);
    isCmp = Archive::IsShengDanItemCmp(index);
    showStanding();
}

void SeasonTask::showStanding() const {
    ui::Button& button = currency() ? *itemUis.buyBtn : *itemUis.getBtn;
    button.setGreyed(!isEnough());
    itemUis.getOrBuyCtr->setPage(isCmp ? "cmp" : currency() ? "buy" : "get");
    itemUis.enoughCtr->setPage(isEnough() ? "yes" : "no");
    itemUis.descTxt->setText(TableExtension::GetLanguageTextFormat(data->desc(), count, data->count()));
}

void SeasonTask::act() const {
    // A task already done (a second tap before the refresh) must not pay, or charge, twice.
    if (!rewardCfg || Archive::IsShengDanItemCmp(index)) return;
    const Currency* price = currency();
    // A purchase is checked against the price at the time of the tap, a claim against the copied
    // count: progress 3 of 5 returns here.
    if (price ? !Prices::checkAffordable(price->itemId, data->count()) : !isEnough()) return;

    // The page is set by hand because this copy's isCmp is not updated.
    itemUis.getOrBuyCtr->setPage("cmp");
    Archive::SetShengDanItemCmp(index);
    if (price) Archive::SubItemCount(price->itemId, data->count());
    UIManagerExtension::ShowRewards(*rewardCfg, itemUis.getBtn, "shengdan");
}

}  // namespace ironlane
