#include "data/config/data_stream.h"

#include <algorithm>
#include <bit>

namespace ironlane {
namespace {

void checkRange(std::size_t size, int offset, int length) {
    if (offset < 0 || length < 0 || std::size_t(offset) + length > size) throw std::out_of_range("index out of range");
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

/// How many bytes at the front belong together, and whether they make a well-formed character.
std::pair<std::size_t, bool> frontSequence(std::string_view text) {
    const unsigned char lead = text[0];
    if (lead < 0xc2 || lead > 0xf4) return {1, lead < 0x80};
    const std::size_t length = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    // These bounds on the second byte rule out overlong forms, surrogates and all beyond U+10FFFF.
    const unsigned char lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    const unsigned char highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    std::size_t good = 1;
    for (; good < length && good < text.size(); ++good) {
        const unsigned char byte = text[good];
        if (good == 1 ? byte < lowest || byte > highest : !isContinuation(byte)) break;
    }
    return {good, good == length};
}

}  // namespace

std::string_view DataStream::take(int count) {
    if (!stream) throw std::logic_error("Stream is null");
    if (count < 0 || count > Available()) throw EndOfStream();
    position += count;
    return stream->substr(position - count, count);
}

void DataStream::readBigEndian(std::span<std::byte> value) {
    ReadFully(value);
    if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(value);
}

std::string DataStream::DecodeUTF(int length) {
    std::string text;
    for (std::string_view bytes = take(length); !bytes.empty();) {
        const auto [size, wellFormed] = frontSequence(bytes);
        text += wellFormed ? bytes.substr(0, size) : "\uFFFD";
        bytes.remove_prefix(size);
    }
    return text;
}

std::optional<std::string> DataStream::ReadLine() {
    if (Available() == 0) return std::nullopt;
    std::string line;
    for (int byte = Read(); byte >= 0 && byte != '\n'; byte = Read()) line += static_cast<char>(byte);
    return line;
}

void DataStream::ReadFully(std::span<std::byte> buffer, int offset, int length) {
    if (length == 0) return;
    if (!buffer.data()) throw std::logic_error("buffer is null");
    checkRange(buffer.size(), offset, length);
    std::ranges::copy(std::as_bytes(std::span(take(length).data(), length)), buffer.begin() + offset);
}

int DataStream::Read(std::span<std::byte> buffer, int offset, int length) {
    checkRange(buffer.size(), offset, length);
    const auto count = static_cast<int>(std::min<std::int64_t>(length, Available()));
    ReadFully(buffer, offset, count);
    return count;
}

std::int64_t DataStream::Skip(std::int64_t count) {
    const auto skipped = std::clamp<std::int64_t>(count, 0, Available());
    position += skipped;
    return skipped;
}

int DataStream::SkipBytes(int count) {
    Skip(count);
    return count;
}

void DataStream::Mark(int readLimit) {
    limit = readLimit;
    marked = position;
}

std::u16string DataStream::ConvertUTF8WithBuf(std::string_view buf, std::span<char16_t> outb, int offset, int utfSize) {
    checkRange(buf.size(), offset, utfSize);
    std::u16string text;
    for (std::string_view bytes = buf.substr(offset, utfSize); !bytes.empty();) {
        const unsigned char lead = bytes[0];
        const std::size_t size = lead < 0x80 ? 1 : (lead & 0xe0) == 0xc0 ? 2 : (lead & 0xf0) == 0xe0 ? 3 : 0;
        if (size == 0) throw std::runtime_error("K0065");
        if (bytes.size() < size) throw std::runtime_error(size == 2 ? "K0062" : "K0063");
        unsigned unit = size == 1 ? lead : lead & (0x7f >> size);
        for (const unsigned char byte : bytes.substr(1, size - 1)) {
            if (!isContinuation(byte)) throw std::runtime_error(size == 2 ? "K0062" : "K0064");
            unit = unit << 6 | (byte & 0x3f);
        }
        text += static_cast<char16_t>(unit);
        bytes.remove_prefix(size);
    }
    checkRange(outb.size(), 0, static_cast<int>(text.size()));
    std::ranges::copy(text, outb.begin());
    return text;
}

}  // namespace ironlane
