#include "data/archive_storage.h"
#include "framework/event_dispatcher.h"

namespace ironlane::Archive {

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

}  // namespace ironlane::Archive
