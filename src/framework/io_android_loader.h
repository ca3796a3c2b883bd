#pragma once

#include <optional>

#include "platform/scene/globals.h"
#include "platform/sdk/java_bridge.h"

namespace ironlane {

/// Reads the application package's files through a Java class.
class IOAndroidLoader {
public:
    static IOAndroidLoader& Instance() { return global<IOAndroidLoader>(); }

    /// By its path among the package's assets. A file that can't be read is logged.
    std::optional<std::string> GetBytes(const std::string& path);

private:
    void prepare();

    bool isInit = false;
    Java::Reference clazzPtr;  ///< The reader class.
    Java::Method methodPtr1;   ///< Its "isFileExists".
    Java::Method methodPtr2;   ///< Its "readFile".
};

}  // namespace ironlane
