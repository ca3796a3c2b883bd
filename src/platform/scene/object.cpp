/*
 * Gives each object a slot and a generation, by which a `Ref` tells whether its target still
 * lives. Retiring an object raises the slot's generation, moves owned memory to a graveyard and
 * offers the slot for reuse. The memory is freed later by `collect`, so a method can destroy its
 * own object and still return.
 */
#include "platform/scene/object.h"

#include <cstdlib>
#include <utility>

#include "platform/device/log.h"

namespace ironlane {

constinit std::vector<std::uint32_t> detail::generations;

namespace {

struct Registry {
    std::vector<std::unique_ptr<Object>> owned;  ///< By slot; null for objects that the engine doesn't own.
    std::vector<std::uint32_t> freeSlots;
    std::vector<Ref<Object>> pending;
    std::vector<std::unique_ptr<Object>> graveyard;
};

/// Outlives every game, so that a `Ref` from an earlier one still reads as null.
Registry& registry() {
    static auto& instance = *new Registry();
    return instance;
}

}  // namespace

void detail::adopt(std::unique_ptr<Object> object) {
    const ObjectId id = object->id();
    // A constructor may have destroyed its own object; the slot may then already serve another
    // one, so it must not be filled.
    if (id.isAlive()) {
        registry().owned[id.slot] = std::move(object);
    } else {
        registry().graveyard.push_back(std::move(object));
    }
}

void detail::failNullRef() {
    Log::setPrinting(true);
    Log::error("a null or destroyed object was used");
    std::abort();
}

Object::Object() {
    Registry& all = registry();
    if (all.freeSlots.empty()) {
        all.freeSlots.push_back(static_cast<std::uint32_t>(all.owned.size()));
        all.owned.emplace_back();
        // Generations start at 1 because 0 marks an empty id.
        detail::generations.push_back(1);
    }
    identity = {all.freeSlots.back(), detail::generations[all.freeSlots.back()]};
    all.freeSlots.pop_back();
}

Object::~Object() {
    retire();
}

void Object::destroy() {
    registry().pending.emplace_back(this);
}

void Object::destroyNow() {
    if (std::exchange(destroyed, true)) return;
    tearDown();
    retire();
}

void Object::retire() {
    // The destructor comes here again after `destroyNow`; without this check the slot would be
    // freed twice.
    if (!identity.isAlive()) return;
    Registry& all = registry();
    ++detail::generations[identity.slot];
    if (auto& owned = all.owned[identity.slot]) all.graveyard.push_back(std::move(owned));
    all.freeSlots.push_back(identity.slot);
}

void Objects::destroyPending() {
    while (!registry().pending.empty()) {
        // The list is swapped out because teardown may add to it; the outer loop takes up the
        // additions.
        for (const Ref<Object>& object : std::exchange(registry().pending, {})) {
            if (object) object->destroyNow();
        }
    }
}

void Objects::collect() {
    while (!registry().graveyard.empty()) std::exchange(registry().graveyard, {});
}

void Objects::destroyAll() {
    Registry& all = registry();
    for (bool found = true; found;) {
        found = false;
        // Goes by index because teardown may make objects and so grow the list.
        for (std::size_t slot = 0; slot < all.owned.size(); ++slot) {
            if (!all.owned[slot] || all.owned[slot]->isDestroyed()) continue;
            found = true;
            all.owned[slot]->destroyNow();
        }
    }
    all.pending.clear();
    collect();
}

int Objects::count() {
    return static_cast<int>(registry().owned.size() - registry().freeSlots.size());
}

}  // namespace ironlane
