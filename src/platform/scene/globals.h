#pragma once

#include <functional>

namespace ironlane {

namespace detail {
void adoptGlobal(std::function<void()> release);
}

/// The game's one `T`, made at first use in `slot` (a static) and released by `resetGlobals`. All state that outlives a
/// frame and belongs to no object is kept this way. Main thread only.
template <class T>
T& global(T*& slot) {
    if (!slot) {
        slot = new T();
        detail::adoptGlobal([&slot] {
            delete slot;
            slot = nullptr;
        });
    }
    return *slot;
}

/// The same, held in a static of its own.
template <class T>
T& global() {
    static T* instance = nullptr;
    return global(instance);
}

/// Ends the game: destroys every object, with its callbacks, then releases the globals, the newest first.
/// The next use of anything starts afresh.
void resetGlobals();

/// How many times `resetGlobals` has run. Any thread may read it: state that another thread may be the first to
/// use can't be a `global`, and starts afresh by this instead.
unsigned globalsGeneration();

}  // namespace ironlane
