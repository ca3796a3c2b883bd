/*
 * Stores which cars the player owns and has selected, their level, modification and weapon
 * progress, and the counts and waits tied to a car. The getters for levels cap what is stored at
 * the end of the matching row's list, so their results can index it, while the adders raise the
 * stored number itself.
 */
#include <fmt/core.h>

#include "data/archive_storage.h"
#include "framework/event_dispatcher.h"

namespace ironlane::Archive {
namespace {

std::string weaponKey(int carId, int weaponId) {
    return fmt::format("cw{}_{}", carId, weaponId);
}

/// A stored level, kept within the list of levels that the row has.
template <class Row>
int storedLevel(const std::string& key, const Row* row, const IntList& (Row::*levels)() const) {
    // A level past the list (a save from a design with longer lists) would index past its end: a crash.
    return row ? std::min(counter(key), static_cast<int>((row->*levels)().size()) - 1) : counter(key);
}

}  // namespace

bool HaveCar(int id) {
    return Get(key("havacar_", id), false);
}

void GetCar(int id) {
    Set(key("havacar_", id), true);
    if (const CarItem* car = configs().CarSet.GetItem(id)) UpdateCarMaxQuality(car->quality());
}

void UpdateCarMaxQuality(const std::string& q) {
    // Only the first letter counts, in character order: S replaces B, but a longer grade with the
    // same letter replaces nothing.
    if (q.substr(0, 1) > GetCarMaxQuality().substr(0, 1)) Set("maxquality", q);
}

std::string GetCarMaxQuality() {
    return Get<std::string>("maxquality", "A");
}

bool HaveMerge() {
    return Get("havamergecar", false);
}

void SetHaveMerge() {
    Set("havamergecar", true);
}

bool FirstOpenLanTuShop() {
    return Get("FirstOpenLanTuShop", true);
}

void SetNotFirstOpenLanTuShop() {
    Set("FirstOpenLanTuShop", false);
}

int GetCurSelectCarId() {
    const int startingCar = Tuning::GarageCars()[0];
    const int id = Get("selectCar", startingCar);
    // Callers look up the row of this id without a null check, so an id that has left the table
    // gives way to the starting car.
    return configs().CarSet.GetItem(id) ? id : startingCar;
}

void SetCurSelectCarId(int id) {
    Set("selectCar", id);
}

int GetCarLevel(int carId) {
    return storedLevel(key("car_level_", carId), configs().CarSet.GetItem(carId), &CarItem::attribute);
}

void AddCarLevel(int carId) {
    increment(key("car_level_", carId));
}

int GetCarGaiLiangLevel(int carId) {
    return storedLevel(key("car_gl_level_", carId), configs().CarSet.GetItem(carId), &CarItem::gailiangIds);
}

void AddCarGaiLiangLevel(int carId) {
    increment(key("car_gl_level_", carId));
}

int GetPlayerWeaponLevel(int carId, int weaponId) {
    return storedLevel(weaponKey(carId, weaponId), configs().WeaponSet.GetItem(weaponId), &WeaponItem::levelIds);
}

void SetPlayerWeaponUpgrade(int carId, int weaponId) {
    // The new level is stored before the event goes out, so a listener that asks for it gets the
    // raised one.
    increment(weaponKey(carId, weaponId));
    EventDispatcher::Singleton().DispatchEvent(EventID::PlayerWeaponUpgrade);
}

int GetCarUnlockAdCount(int carId) {
    return counter(key("car_unlock_ad_count_", carId));
}

void AddCarUnlockAdCount(int carId) {
    increment(key("car_unlock_ad_count_", carId));
}

int GetCarBigBaoYangLastTime(int carId, int level, int totalTime) {
    const std::string startKey = key(key("bigbaoyangtime", carId), level);
    // The garage asks every second; only a wait that has no start yet, or an unreadable one, is saved.
    if (Get(startKey, 0) != Get(startKey, 1)) Set(startKey, referenceSeconds());
    return toInt(double(totalTime) - secondsSinceStored(startKey, 0));
}

int GetTryOutCarCount(int carId) {
    return counter(key("try_out_car", carId));
}

void AddTryOutCarCount(int carId) {
    increment(key("try_out_car", carId));
}

void SetTryOutCarCount(int carId, int value) {
    Set(key("try_out_car", carId), value);
}

}  // namespace ironlane::Archive
