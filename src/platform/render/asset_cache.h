#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/globals.h"

namespace ironlane {

/// The `T` of that path: what `load` gave the first time that it was asked for, even if that was null.
template <class T>
std::shared_ptr<T> cachedAsset(const std::string& path, std::shared_ptr<T> (*load)(const std::string&)) {
    struct Cache {
        std::unordered_map<std::string, std::shared_ptr<T>> byPath;
    };
    auto& loaded = global<Cache>().byPath;
    const auto found = loaded.find(path);
    return found != loaded.end() ? found->second : loaded.emplace(path, load(path)).first->second;
}

}  // namespace ironlane
