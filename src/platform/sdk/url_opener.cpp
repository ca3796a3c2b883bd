/*
 * Checks an address, remembers it and, once connected, passes it to the system through SDL. The
 * flag and the last address live in one global state.
 */
#include "platform/sdk/url_opener.h"

#include <algorithm>

#include <SDL.h>

#include "platform/device/log.h"
#include "platform/scene/globals.h"

namespace ironlane::UrlOpener {
namespace {

struct State {
    bool connected = false;
    std::string lastOpened;
};

bool isWebOrStoreAddress(const std::string& url) {
    constexpr std::string_view schemes[]{"https://", "http://", "itms-apps://", "market://"};
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; };
    return std::ranges::any_of(schemes, [&](std::string_view scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

bool open(const std::string& url) {
    if (!isWebOrStoreAddress(url)) {
        Log::error("refused to open {}: it is no web or store address", url);
        return false;
    }
    // Remembered before the launch, so it stays the last address even when SDL fails. Without a
    // connection the call ends in success.
    global<State>().lastOpened = url;
    // SDL passes the address to the opener as one argument, without a shell.
    if (!global<State>().connected || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::error("cannot open {}: {}", url, SDL_GetError());
    return false;
}

void connectToSystem() {
    global<State>().connected = true;
}

const std::string& lastOpened() {
    return global<State>().lastOpened;
}

}  // namespace ironlane::UrlOpener
