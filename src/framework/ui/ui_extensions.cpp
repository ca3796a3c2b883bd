/*
 * Passes external URLs to one load function shared by all loaders, which reports back through
 * `OnLoadSuccess` or `OnLoadFail`. It has to be set before the first external URL is loaded.
 */
#include "framework/ui/ui_extensions.h"

#include "platform/device/log.h"
#include "platform/scene/globals.h"

namespace ironlane {

MyLoaderLoadFunc& MyGLoader::myLoaderLoadFunc() {
    struct Holder {
        MyLoaderLoadFunc function;
    };
    return global<Holder>().function;
}

void MyGLoader::loadExternal(const std::string& url) {
    myLoaderLoadFunc()(url, {this, &MyGLoader::OnLoadSuccess}, {this, &MyGLoader::OnLoadFail});
}

void MyGLoader::OnLoadSuccess(std::shared_ptr<Texture> texture) {
    // A texture that arrives after the URL was cleared is dropped.
    if (!url().empty()) setTexture(std::move(texture));
}

void MyGLoader::OnLoadFail(const std::string& error) {
    Log::info("load {} failed: {}", url(), error);
    markFailed();
}

}  // namespace ironlane
