#pragma once

#include "platform/sdk/java_bridge.h"

namespace ironlane::Java {

inline constexpr const char* constructorName = "<init>";

/// Has the static field "currentActivity".
inline constexpr const char* activityHolderClass = "com.ironlane.ActivityHolder";
/// Has the static methods "init", "isFileExists" and "readFile", and reads nothing before "init".
inline constexpr const char* assetReaderClass = "com.ironlane.AssetReader";
inline constexpr const char* hashMapClass = "java.util.HashMap";
inline constexpr const char* analyticsClass = "com.vantorel.analytics.AnalyticManager";
inline constexpr const char* remoteConfigClass = "com.vantorel.remoteconfig.RemoteConfig";
inline constexpr const char* remoteListenerInterface = "com.vantorel.remoteconfig.OnRemoteConfigChangeListener";

inline constexpr const char* putSignature = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
inline constexpr const char* fileExistsSignature = "(Ljava/lang/String;)Z";
inline constexpr const char* readFileSignature = "(Ljava/lang/String;)[B";

std::vector<Reference> standInClasses();

}  // namespace ironlane::Java
