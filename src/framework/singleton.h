#pragma once

#include "platform/device/log.h"
#include "platform/scene/component.h"
#include "platform/scene/globals.h"

namespace ironlane {

/// Base of a service that is made at first use and lives as long as the game.
template <class T>
class SingletonBase : public Object {
public:
    static T& Singleton() { return global(mSingleton); }

private:
    static inline T* mSingleton = nullptr;  ///< Null until first use, and again once the game has ended.
};

/// Base of a component of which only one may be alive.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Null while there is none.
    static T* Singleton() { return global<Registered>().component; }

protected:
    /// An override calls this first, and goes no further when it `isDestroyed()`.
    void onCreate() override {
        if (const T* other = Singleton(); other && other != this) {
            Log::error("An instance of this singleton already exists.");
            return destroyNow();
        }
        global<Registered>().component = static_cast<T*>(this);
    }

private:
    struct Registered {
        Ref<T> component;
    };
};

}  // namespace ironlane
