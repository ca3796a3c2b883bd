#pragma once

#include <string>

/// Hands addresses to the system's browser or store.
namespace ironlane::UrlOpener {

/// Anything but a web or store address is refused and logged.
bool open(const std::string& url);
/// Until this is called addresses are only remembered, so tests and tools never start a browser.
void connectToSystem();
/// The last address that was accepted.
const std::string& lastOpened();

}  // namespace ironlane::UrlOpener
