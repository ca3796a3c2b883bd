#include "data/archive_storage.h"
#include "framework/event_dispatcher.h"

namespace ironlane::Archive {

int GetItemCount(int id) {
    return std::max(Get(key("item_", id), 0), 0);
}

void AddItemCount(int id, int count) {
    SetItemCount(id, toInt(double(GetItemCount(id)) + std::max(count, 0)));
}

void SubItemCount(int id, int count) {
    SetItemCount(id, toInt(double(GetItemCount(id)) - count));
}

void SetItemCount(int id, int count) {
    Set(key("item_", id), std::max(count, 0));
    EventDispatcher::Singleton().DispatchEvent(EventID::HaveItemCountChange);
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

}  // namespace ironlane::Archive
