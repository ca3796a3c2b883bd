#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/scene/object.h"

namespace ironlane {

/// A callback that knows its owner and is skipped once the owner is gone.
///
///     {this, &Window::onTap}         equal to any other handler of the same object and method
///     {this, [this] { close(); }}    equal only to its own copies
///     [car = Ref(car)] { ... }       no owner, so it captures `Ref`s and never a bare `this`
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, Args...> Handler(Owner* object,
                                                                                                          Method method)
        : Handler(object, [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }) {
        remember(method);
    }

    template <std::invocable<Args...> Function>
    requires(!std::is_member_pointer_v<Function>) Handler(const Object* object, Function function)
        : call(std::make_shared<Call>(std::move(function))), owner(object->id()) {}

    template <class Function>
    requires(!std::same_as<Function, Handler> && std::invocable<Function&, Args...>) Handler(Function function)
        : call(std::make_shared<Call>(function)) {
        if constexpr (std::is_pointer_v<Function>) remember(function);
    }

    /// False when it is empty or its owner is gone.
    explicit operator bool() const { return call && (owner == ObjectId() || owner.isAlive()); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = call;  // The callback may overwrite this very handler.
        (*running)(std::forward<Args>(args)...);
    }

    bool operator==(const Handler& other) const {
        return call == other.call || (method != Method() && method == other.method && owner == other.owner);
    }

private:
    using Call = std::function<void(Args...)>;
    using Method = std::array<std::uintptr_t, 2>;

    template <class Pointer>
    void remember(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(method));
        std::memcpy(method.data(), &pointer, sizeof(pointer));
    }

    std::shared_ptr<const Call> call;
    ObjectId owner;
    Method method{};
};

using Action = Handler<>;

/// Handlers called in the order they were added. One added during a raise waits for the next; one removed during a
/// raise is not called any more.
template <class... Args>
class HandlerList {
public:
    using Entry = Handler<Args...>;

    void add(Entry handler) {
        std::erase_if(entries, [](const Entry& entry) { return !entry; });
        entries.push_back(std::move(handler));
    }
    /// Takes out one occurrence, if there is any.
    void remove(const Entry& handler) {
        if (const auto found = std::ranges::find(entries, handler); found != entries.end()) entries.erase(found);
    }
    /// Makes it the only handler.
    void set(Entry handler) { entries = {std::move(handler)}; }
    void clear() { entries.clear(); }
    bool contains(const Entry& handler) const { return std::ranges::find(entries, handler) != entries.end(); }
    bool empty() const {
        return std::ranges::none_of(entries, [](const Entry& entry) { return static_cast<bool>(entry); });
    }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(entries)) {
            if (contains(entry)) entry(args...);
        }
    }
    /// Calls the handlers as they stood when it began, also those that an earlier one removed meanwhile.
    void callAsListed(Args... args) const {
        for (const Entry& entry : std::vector(entries)) entry(args...);
    }

private:
    std::vector<Entry> entries;
};

/// The value in a boxed parameter, or null when it holds nothing or something else.
template <class T>
const T* unbox(const std::any& boxed) {
    return std::any_cast<T>(&boxed);
}

}  // namespace ironlane
