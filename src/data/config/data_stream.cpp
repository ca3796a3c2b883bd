/*
 * Decodes numbers, text and raw bytes from a stream by way of its buffer. Fixed-size values pass
 * through `fill` into a small scratch array, and text passes through a larger shared one before it
 * is checked as UTF-8. Seeking serves Available, Skip, Mark and Reset, so the source must support
 * it. Closing drops the stream pointer, and `source` turns a later read into an exception.
 */
#include "data/config/data_stream.h"

#include <algorithm>
#include <sstream>

namespace ironlane {
namespace {

void checkRange(std::size_t size, int offset, int length) {
    // The negative checks come first, as a negative int would turn into a huge size_t. For a size
    // of 10, offset 8 with length 3 fails, while offset 10 with length 0 passes.
    if (offset < 0 || length < 0 || std::size_t(offset) + length > size) throw std::out_of_range("index out of range");
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

/// How many bytes at the front belong together, and whether they make a well-formed character.
std::pair<std::size_t, bool> frontSequence(std::string_view text) {
    const unsigned char lead = text[0];
    // Bytes below 0x80 stand alone. 0x80 to 0xc1 and those above 0xf4 cannot start a character, so
    // one byte is given up. The text must not be empty.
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
    // For e2 82 41 the third byte does not fit, so this gives 2 and false: the caller replaces two
    // bytes with one mark and still reads the "A".
    return {good, good == length};
}

}  // namespace

DataStream::DataStream(std::istream& input) : stream(&input) {}

DataStream::DataStream(std::string_view bytes) : ownStream(std::make_unique<std::istringstream>(std::string(bytes))) {
    stream = ownStream.get();
}

// Defined here because the header only forward-declares std::istream, and deleting `ownStream`
// needs the full type.
DataStream::~DataStream() = default;

std::istream& DataStream::source() const {
    if (!stream) throw std::logic_error("Stream is null");
    return *stream;
}

int DataStream::fill(void* into, int count) {
    // Going to the buffer directly leaves the stream's own end and fail flags alone, so a short
    // read does not block a later seek and read.
    std::streambuf& bytes = *source().rdbuf();
    int got = 0;
    while (got < count) {
        const std::streamsize more = bytes.sgetn(static_cast<char*>(into) + got, count - got);
        if (more <= 0) break;
        got += static_cast<int>(more);
    }
    return got;
}

bool DataStream::ReadToBuff(int count) {
    // A short read has still used up the bytes that were left.
    return fill(buff.data(), count) == count;
}

std::string DataStream::DecodeUTF(int length) {
    // The scratch buffer is shared by all readers and has no lock, so two threads must not decode
    // text at the same time.
    if (length > std::ssize(tmpbuffer)) tmpbuffer = std::vector<std::uint8_t>(length);
    ReadFully(tmpbuffer, 0, length);
    std::string text;
    for (auto bytes = std::string_view(reinterpret_cast<const char*>(tmpbuffer.data()), std::max(length, 0));
         !bytes.empty();) {
        const auto [size, wellFormed] = frontSequence(bytes);
        text += wellFormed ? bytes.substr(0, size) : "\uFFFD";
        bytes.remove_prefix(size);
    }
    return text;
}

std::optional<std::string> DataStream::ReadLine() {
    std::string line;
    int byte = Read();
    if (byte < 0) return std::nullopt;
    // The line feed is consumed but not returned, and a last line without one still counts. An
    // empty line gives empty text, not null.
    for (; byte >= 0 && byte != '\n'; byte = Read()) {
        if (byte < 0x80) {
            line += static_cast<char>(byte);
        } else {
            // A byte from 0x80 up becomes two bytes of UTF-8: 0xe9 gives 0xc3 0xa9.
            line += static_cast<char>(0xc0 | byte >> 6);
            line += static_cast<char>(0x80 | (byte & 0x3f));
        }
    }
    return line;
}

void DataStream::ReadFully(std::span<std::uint8_t> buffer, int offset, int length) {
    fillRange(std::as_writable_bytes(buffer), offset, length);
}

void DataStream::ReadFully(std::span<std::int8_t> buffer, int offset, int length) {
    fillRange(std::as_writable_bytes(buffer), offset, length);
}

void DataStream::fillRange(std::span<std::byte> buffer, int offset, int length) {
    // Reading nothing succeeds before any check, even with a null buffer or a closed reader.
    if (length == 0) return;
    if (!buffer.data()) throw std::logic_error("buffer is null");
    checkRange(buffer.size(), offset, length);
    // On a short read the bytes that did arrive stay in the buffer.
    if (fill(buffer.data() + offset, length) < length) throw EndOfStream();
}

int DataStream::Read() {
    const auto byte = source().rdbuf()->sbumpc();
    return byte == std::char_traits<char>::eof() ? -1 : byte;
}

int DataStream::Read(std::span<std::uint8_t> buffer, int offset, int length) {
    return readRange(std::as_writable_bytes(buffer), offset, length);
}

int DataStream::Read(std::span<std::int8_t> buffer, int offset, int length) {
    return readRange(std::as_writable_bytes(buffer), offset, length);
}

int DataStream::readRange(std::span<std::byte> buffer, int offset, int length) {
    if (!buffer.data() && length != 0) throw std::logic_error("buffer is null");
    checkRange(buffer.size(), offset, length);
    auto* const into = reinterpret_cast<char*>(buffer.data()) + offset;
    // At the end of the data this gives 0, where the single-byte Read gives -1.
    return static_cast<int>(source().rdbuf()->sgetn(into, length));
}

std::int64_t DataStream::Available() const {
    if (!stream) return 0;
    std::streambuf& bytes = *stream->rdbuf();
    // Measures by moving to the end and back; without the step back the next read would find
    // nothing.
    const auto here = bytes.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    const auto end = bytes.pubseekoff(0, std::ios_base::end, std::ios_base::in);
    bytes.pubseekpos(here, std::ios_base::in);
    return end - here;
}

std::int64_t DataStream::Skip(std::int64_t count) {
    // A negative count skips nothing, and 8 with 5 bytes left skips 5.
    const auto skipped = std::clamp<std::int64_t>(count, 0, Available());
    source().rdbuf()->pubseekoff(skipped, std::ios_base::cur, std::ios_base::in);
    return skipped;
}

int DataStream::SkipBytes(int count) {
    Skip(count);
    return count;
}

void DataStream::Mark(int readLimit) {
    limit = readLimit;
    marked = source().rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
}

void DataStream::Reset() {
    // With no mark this goes to the start of the stream, even if the reader was created further
    // in.
    source().rdbuf()->pubseekpos(marked < 0 ? 0 : marked, std::ios_base::in);
}

void DataStream::Close() {
    // A stream passed in by the caller is only let go, not closed; an owned copy is freed.
    stream = nullptr;
    ownStream.reset();
}

std::u16string DataStream::ConvertUTF8WithBuf(std::string_view buf, std::span<char16_t> outb, int offset, int utfSize) {
    checkRange(buf.size(), offset, utfSize);
    std::u16string text;
    for (std::string_view bytes = buf.substr(offset, utfSize); !bytes.empty();) {
        const unsigned char lead = bytes[0];
        // Only forms of one to three bytes are accepted. Modified UTF-8 writes characters beyond
        // U+FFFF as two surrogates of three bytes each, and each becomes one unit of the result.
        const std::size_t size = lead < 0x80 ? 1 : (lead & 0xe0) == 0xc0 ? 2 : (lead & 0xf0) == 0xe0 ? 3 : 0;
        if (size == 0) throw std::runtime_error("K0065");
        if (bytes.size() < size) throw std::runtime_error(size == 2 ? "K0062" : "K0063");
        // The shift leaves the payload bits of the lead byte: mask 0x1f for two bytes, 0x0f for
        // three. So c3 a9 gives 3, then 3 << 6 | 0x29, which is 0xe9.
        unsigned unit = size == 1 ? lead : lead & (0x7f >> size);
        for (const unsigned char byte : bytes.substr(1, size - 1)) {
            if (!isContinuation(byte)) throw std::runtime_error(size == 2 ? "K0062" : "K0064");
            unit = unit << 6 | (byte & 0x3f);
        }
        text += static_cast<char16_t>(unit);
        bytes.remove_prefix(size);
    }
    // `outb` is written only after the whole text has decoded and is known to fit, so a failure
    // leaves it unchanged.
    checkRange(outb.size(), 0, static_cast<int>(text.size()));
    std::ranges::copy(text, outb.begin());
    return text;
}

}  // namespace ironlane
