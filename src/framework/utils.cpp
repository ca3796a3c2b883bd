/*
 * Small helpers for layer masks, Base64, MD5 and lower case.
 */
#include "framework/utils.h"

#include "platform/storage/encoding.h"

namespace ironlane {

LayerMask Utils::NameToLayer(const std::vector<std::string>& names) {
    LayerMask mask = 0;
    for (const std::string& name : names) mask |= layerBit(Layers::number(name));
    return mask;
}

std::string Utils::EncryptString(std::string_view s) {
    return encodeBase64(s);
}

std::string Utils::DecryptString(std::string_view s) {
    // Text that fails to decode is returned unchanged, so plain text passes through.
    return decodeBase64(s).value_or(std::string(s));
}

std::string MD5::Get(std::string_view bytes) {
    return md5Hex(bytes);
}

std::string StringExtension::toLower(std::string s) {
    for (char& letter : s) {
        // Changes ASCII letters only, whatever the locale; bytes of multi-byte UTF-8 characters
        // stay as they are.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return s;
}

}  // namespace ironlane
