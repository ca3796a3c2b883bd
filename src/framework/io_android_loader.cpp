/*
 * Reads packaged files by calling a Java reader class, whose methods are looked up at the first
 * read and kept for later ones.
 */
#include "framework/io_android_loader.h"

#include "platform/device/log.h"
#include "platform/sdk/java_classes.h"

namespace ironlane {

std::optional<std::string> IOAndroidLoader::GetBytes(const std::string& path) {
    if (!isInit) prepare();
    Java::Value result = methodPtr2({path});
    // Any result other than bytes counts as a failed read, which the caller sees as nullopt.
    if (auto* bytes = std::get_if<Java::Bytes>(&result)) return std::move(bytes->content);
    Log::error("android Load package file error:{}", path);
    return std::nullopt;
}

void IOAndroidLoader::prepare() {
    clazzPtr = Java::findClass(Java::assetReaderClass);
    // The reader is given the current activity before its first read.
    clazzPtr->call("init", {Java::findClass(Java::activityHolderClass)->field("currentActivity")});
    methodPtr1 = clazzPtr->method("isFileExists", Java::fileExistsSignature);
    methodPtr2 = clazzPtr->method("readFile", Java::readFileSignature);
    isInit = true;
}

}  // namespace ironlane
