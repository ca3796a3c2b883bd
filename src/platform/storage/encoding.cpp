/*
 * Wraps OpenSSL's block functions for Base64 and MD5. They know nothing of string lengths, so the
 * code here sizes the buffers beforehand and trims them afterwards.
 */
#include "platform/storage/encoding.h"

#include <array>
#include <cctype>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace ironlane {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    // Each started group of three bytes takes four letters, and the encoder adds a zero byte: 4
    // bytes need 8 + 1. The resize below drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter); });
    // The decoder reads padding as zero bits wherever it stands, and counts the bytes that it stands for.
    const std::size_t end = digits.find_last_not_of('=') + 1;
    const std::size_t padding = digits.size() - end;
    // Padding may stand only at the end, with at most two signs, in a text of whole groups of
    // four.
    if (digits.size() % 4 != 0 || padding > 2 || digits.find('=') < end) return std::nullopt;
    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(bytesOf(bytes), bytesOf(digits), static_cast<int>(digits.size()));
    // The decoder returns -1 for letters outside the alphabet.
    if (size != std::ssize(bytes)) return std::nullopt;
    // "TWE=" decodes to 3 bytes, of which one stands for the padding, so 2 remain.
    bytes.resize(size - padding);
    return bytes;
}

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    std::string text;
    // Two digits for each byte keep leading zeros, so the 16 bytes always give 32 letters.
    for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace ironlane
