#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ironlane {

class Object;

/// Names one object for ever: no later object gets the same id.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool isAlive() const;
    auto operator<=>(const ObjectId&) const = default;
};

namespace detail {
/// The generation now living in each slot.
extern constinit std::vector<std::uint32_t> generations;
void adopt(std::unique_ptr<Object> object);
[[noreturn]] void failNullRef();
}  // namespace detail

inline bool ObjectId::isAlive() const {
    return generation != 0 && detail::generations[slot] == generation;
}

/// Base of everything that is held by `Ref` or owns handlers and timers.
///
/// An object from `make` belongs to the engine: destroying it turns its `Ref`s null, but its memory is freed only
/// between frames, so `this` stays usable to the end of the current call. An object may also be a plain member, local
/// or global; then it ends with its destructor.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Destroys the object at the end of the frame.
    void destroy();
    /// Runs its callbacks and unlinks it at once. Repeating either call does no harm.
    void destroyNow();
    /// True from the moment its callbacks begin; `Ref`s turn null when they are through.
    bool isDestroyed() const { return destroyed; }

    ObjectId id() const { return identity; }
    /// Timers are cancelled by group: normally the object itself.
    virtual ObjectId timerGroup() const { return identity; }

protected:
    /// The place to unlink and to release; runs once. Destructors must not touch other objects.
    virtual void tearDown() {}

private:
    void retire();

    ObjectId identity;
    bool destroyed = false;
};

/// Makes an object that lives until it is destroyed.
template <std::derived_from<Object> T, class... Args>
T& make(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *object;
    detail::adopt(std::move(object));
    return made;
}

/// A weak reference that reads as null once its target is destroyed: the only way to keep an object across frames.
/// `T` may be incomplete wherever the reference is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : target(object), identity(object ? object->Object::id() : ObjectId()) {}
    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.get()), identity(other.id()) {}

    T* get() const { return identity.isAlive() ? target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!identity.isAlive()) detail::failNullRef();
        return *target;
    }
    ObjectId id() const { return identity; }

private:
    T* target = nullptr;
    ObjectId identity;
};

template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// The engine's side of the lifetime rules.
namespace Objects {
/// Carries out the `destroy` calls made so far, and those that they lead to.
void destroyPending();
/// Frees what was destroyed. Only between frames.
void collect();
void destroyAll();
/// How many objects are alive.
int count();
}  // namespace Objects

}  // namespace ironlane
