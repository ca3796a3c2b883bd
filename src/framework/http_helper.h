#pragma once

#include "platform/net/http_request.h"
#include "platform/scene/handler.h"

namespace ironlane {

class Texture;

/// Web requests as tasks of the task runner. Each returns its task's id, and ends in `onCmp` or `onError`; any callback
/// may be absent. A `timeout` is in seconds.
namespace HttpHelper {

using OnProcess = Handler<float>;                ///< Every frame, from 0 to 1.
using OnResponse = Handler<const std::string&>;  ///< With the body.
using OnError = Handler<const std::string&>;

std::int64_t Get(const std::string& url, OnProcess onProcess, OnResponse onCmp, OnError onError, int timeout);
std::int64_t Post(const std::string& url, const std::string& data, OnProcess onProcess, OnResponse onCmp,
                  OnError onError, int timeout);
std::int64_t Post(const std::string& url, const HttpForm& form, OnProcess onProcess, OnResponse onCmp, OnError onError,
                  int timeout);

std::int64_t DownloadFile(const std::string& url, OnProcess onProcess, OnResponse onCmp, OnError onError, int timeout);
/// Replaces the file whole or not at all; an empty body writes nothing.
std::int64_t DownloadFile(const std::string& url, const std::string& savePath, OnProcess onProcess, Action onCmp,
                          OnError onError, int timeout);
/// A failure is also logged.
std::int64_t DownloadTexture(const std::string& url, Handler<std::shared_ptr<Texture>> onCmp, OnError onError,
                             int timeout);

}  // namespace HttpHelper
}  // namespace ironlane
