#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ironlane {

namespace Files {
bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);
/// Replaces the file whole or not at all.
bool write(const std::string& path, std::string_view bytes);
bool makeFolders(const std::string& path);
}  // namespace Files

/// The baked files that ship with the game, by their path below `Device::assetsDir`.
namespace Assets {
std::string fullPath(std::string_view path);
bool exists(std::string_view path);
std::optional<std::string> read(std::string_view path);
}  // namespace Assets

}  // namespace ironlane
