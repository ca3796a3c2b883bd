/*
 * Turns a web request into a task that polls once a frame and then reports the result. Get and
 * Post build the request; the file and texture downloads wrap the caller's callbacks in lambdas
 * that save or decode the body first. The returned id belongs to CoroutineManager, whose
 * RemoveCoroutine can stop a request that is still waiting.
 */
#include "framework/http_helper.h"

#include "framework/coroutine_manager.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/render/texture.h"

namespace ironlane::HttpHelper {
namespace {

// Everything is taken by value, since the task runs on after the caller's arguments are gone.
Task follow(HttpRequest request, OnProcess onProcess, OnResponse onCmp, OnError onError) {
    for (bool done = false; !done;) {
        done = request.poll();
        onProcess(request.progress());
        // Waits after the last poll too, so the result comes a frame after the final progress, and
        // not before the caller has the id.
        co_await Wait::nextFrame();
    }
    // An empty error text is what counts as success.
    request.error().empty() ? onCmp(request.body()) : onError(request.error());
}

std::int64_t send(HttpRequest request, OnProcess onProcess, OnResponse onCmp, OnError onError) {
    return CoroutineManager::Singleton().AddCoroutine(
        follow(std::move(request), std::move(onProcess), std::move(onCmp), std::move(onError)));
}

}  // namespace

std::int64_t Get(const std::string& url, OnProcess onProcess, OnResponse onCmp, OnError onError, int timeout) {
    return send(HttpRequest::get(url, timeout), onProcess, onCmp, onError);
}

std::int64_t Post(const std::string& url, const std::string& data, OnProcess onProcess, OnResponse onCmp,
                  OnError onError, int timeout) {
    return send(HttpRequest::post(url, data, timeout), onProcess, onCmp, onError);
}

std::int64_t Post(const std::string& url, const HttpForm& form, OnProcess onProcess, OnResponse onCmp, OnError onError,
                  int timeout) {
    return send(HttpRequest::post(url, form, timeout), onProcess, onCmp, onError);
}

std::int64_t DownloadFile(const std::string& url, OnProcess onProcess, OnResponse onCmp, OnError onError, int timeout) {
    return Get(url, onProcess, onCmp, onError, timeout);
}

std::int64_t DownloadFile(const std::string& url, const std::string& savePath, OnProcess onProcess, Action onCmp,
                          OnError onError, int timeout) {
    // Copies the path and callbacks, as it runs frames later. An empty body skips the write and
    // still goes to onCmp.
    const auto save = [=](const std::string& bytes) {
        // Whole or not at all: a half-written file would be read as sound later; a failed write is no success.
        bytes.empty() || Files::write(savePath, bytes) ? onCmp() : onError("cannot write " + savePath);
    };
    return Get(url, onProcess, save, onError, timeout);
}

std::int64_t DownloadTexture(const std::string& url, Handler<std::shared_ptr<Texture>> onCmp, OnError onError,
                             int timeout) {
    // Serves both a failed request and a body that can't be decoded, so either is logged before
    // the caller hears of it.
    const auto fail = [onError](const std::string& error) {
        Log::error("{}", error);
        onError(error);
    };
    const auto decode = [=](const std::string& bytes) {
        std::optional<Image> image = Image::decode(bytes);
        if (!image) return fail(url + " is no image");
        // Done while the pixels are still in the Image, which the next line moves into the
        // texture.
        image->premultiplyAlpha();
        onCmp(std::make_shared<Texture>(std::move(*image)));
    };
    // The empty braces stand for an absent onProcess, so progress isn't reported.
    return Get(url, {}, decode, fail, timeout);
}

}  // namespace ironlane::HttpHelper
