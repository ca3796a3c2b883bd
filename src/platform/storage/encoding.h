#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ironlane {

/// The standard alphabet, with padding.
std::string encodeBase64(std::string_view bytes);
/// White space is skipped. Nothing when the text isn't Base64.
std::optional<std::string> decodeBase64(std::string_view text);
std::string md5Hex(std::string_view bytes);

}  // namespace ironlane
