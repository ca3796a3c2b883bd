#include "data/archive_storage.h"
#include "framework/event_dispatcher.h"

namespace ironlane::Archive {
namespace {

/// Item id and count after item id and count, joined by "_".
constexpr const char* owedItemsKey = "OwedItems";

}  // namespace

int GetItemCount(int id) {
    // A damaged save's negative count would show on screen and eat into the next grant: a wrong count.
    return std::max(Get(key("item_", id), 0), 0);
}

void AddItemCount(int id, int count) {
    // A negative add must not take items away (a wrong count): the saturating rule keeps the old count.
    SetItemCount(id, toInt(double(GetItemCount(id)) + std::max(count, 0)));
}

void SubItemCount(int id, int count) {
    SetItemCount(id, toInt(double(GetItemCount(id)) - count));
}

void SetItemCount(int id, int count) {
    Set(key("item_", id), std::max(count, 0));
    EventDispatcher::Singleton().DispatchEvent(EventID::HaveItemCountChange);
    // Base + 0 is HaveItemCountChange itself (raised twice), and a negative id would overflow the event id.
    if (id > 0) EventDispatcher::Singleton().DispatchEvent(EventID::ItemCountChangeBaseId + id);
}

int GetCoin() {
    return GetItemCount(ItemId::Coin);
}

void AddCoin(int count) {
    AddItemCount(ItemId::Coin, count);
}

void SubCoin(int count) {
    SubItemCount(ItemId::Coin, count);
}

int GetDiamond() {
    return GetItemCount(ItemId::Diamond);
}

void AddDiamond(int count) {
    AddItemCount(ItemId::Diamond, count);
}

void SubDiamond(int count) {
    SubItemCount(ItemId::Diamond, count);
}

void SetOwedItems(const std::vector<OwedItem>& items) {
    IntList numbers;
    for (const OwedItem& item : items) {
        if (item.itemId > 0 && item.count > 0) numbers.insert(numbers.end(), {item.itemId, item.count});
    }
    Set<std::string>(owedItemsKey, joined(numbers));
}

void PayOwedItems() {
    const IntList numbers = split(Get<std::string>(owedItemsKey, ""));
    if (numbers.empty()) return;
    Set<std::string>(owedItemsKey, "");
    for (std::size_t at = 0; at + 1 < numbers.size(); at += 2) {
        if (numbers[at] > 0) AddItemCount(numbers[at], numbers[at + 1]);
    }
}

}  // namespace ironlane::Archive
