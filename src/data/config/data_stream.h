#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/row.h"

namespace ironlane {

struct EndOfStream : std::runtime_error {
    EndOfStream() : std::runtime_error("the data ends too early") {}
};

/// Reads big-endian values from a byte stream. A value that the data is too short for throws `EndOfStream`; a
/// reader that was closed throws `std::logic_error` "Stream is null".
class DataStream {
public:
    /// Over a stream that can seek, from its current position to its end. The stream must outlive the reader.
    explicit DataStream(std::istream& input);
    /// Over a copy of these bytes.
    explicit DataStream(std::string_view bytes);
    ~DataStream();
    DataStream(const DataStream&) = delete;
    DataStream& operator=(const DataStream&) = delete;

    int ReadInt() { return fixed<std::int32_t>(); }
    float ReadFloat() { return fixed<float>(); }
    std::int64_t ReadLong() { return fixed<std::int64_t>(); }
    double ReadDouble() { return fixed<double>(); }
    std::int16_t ReadShort() { return fixed<std::int16_t>(); }
    int ReadUnsignedShort() { return fixed<std::uint16_t>(); }
    char16_t ReadChar() { return fixed<char16_t>(); }
    bool ReadBoolean() { return fixed<std::uint8_t>() != 0; }
    std::int8_t ReadByte() { return fixed<std::int8_t>(); }
    int ReadUnsignedByte() { return fixed<std::uint8_t>(); }
    std::string ReadUTF() { return DecodeUTF(ReadUnsignedShort()); }
    Vec3 ReadVec3() { return {ReadFloat(), ReadFloat(), ReadFloat()}; }

    IntList ReadListInt() { return next<IntList>(); }
    FloatList ReadListFloat() { return next<FloatList>(); }
    StringList ReadListString() { return next<StringList>(); }
    std::vector<bool> ReadListBool() { return next<std::vector<bool>>(); }
    std::vector<std::int64_t> ReadListLong() { return next<std::vector<std::int64_t>>(); }

    VehicleType ReadVehicleType() { return next<VehicleType>(); }
    WeaponType ReadWeaponType() { return next<WeaponType>(); }
    BulletType ReadBulletType() { return next<BulletType>(); }
    LevelType ReadLevelType() { return next<LevelType>(); }
    CarUnlockWay ReadCarUnlockWay() { return next<CarUnlockWay>(); }
    DaFuWengGridType ReadDaFuWengGridType() { return next<DaFuWengGridType>(); }
    TaskType ReadTaskType() { return next<TaskType>(); }

    /// That many bytes of UTF-8, read through `tmpbuffer`; ill-formed sequences become U+FFFD.
    std::string DecodeUTF(int length);
    /// Up to a line feed, each byte taken as one character (so 0xe9 is "é"); null when nothing is left.
    std::optional<std::string> ReadLine();

    /// Fills the buffer, or that range of it. A range outside it throws `std::out_of_range`, and a null buffer
    /// `std::logic_error` "buffer is null".
    void ReadFully(std::span<std::uint8_t> buffer) { ReadFully(buffer, 0, static_cast<int>(buffer.size())); }
    void ReadFully(std::span<std::int8_t> buffer) { ReadFully(buffer, 0, static_cast<int>(buffer.size())); }
    void ReadFully(std::span<std::uint8_t> buffer, int offset, int length);
    void ReadFully(std::span<std::int8_t> buffer, int offset, int length);
    /// One byte, or -1 at the end.
    int Read();
    /// What the stream gives in one go, which is short only at the end; returns its number.
    int Read(std::span<std::uint8_t> buffer) { return Read(buffer, 0, static_cast<int>(buffer.size())); }
    int Read(std::span<std::int8_t> buffer) { return Read(buffer, 0, static_cast<int>(buffer.size())); }
    int Read(std::span<std::uint8_t> buffer, int offset, int length);
    int Read(std::span<std::int8_t> buffer, int offset, int length);

    /// 0 once closed.
    std::int64_t Available() const;
    /// Returns how many bytes there were to skip.
    std::int64_t Skip(std::int64_t count);
    /// Returns `count`, however many there were.
    int SkipBytes(int count);
    void Mark(int readLimit);
    /// Back to the mark, or else to the start.
    void Reset();
    void Close();

    /// Decodes `utfSize` bytes of modified UTF-8 from `offset` into `outb`, and returns the text.
    static std::u16string ConvertUTF8WithBuf(std::string_view buf, std::span<char16_t> outb, int offset, int utfSize);

    /// Reads whatever `field` is.
    template <class T>
    void read(T& field) {
        if constexpr (std::is_same_v<T, std::string>) {
            field = ReadUTF();
        } else if constexpr (std::is_same_v<T, Vec3>) {
            field = ReadVec3();
        } else if constexpr (std::is_same_v<T, bool>) {
            field = ReadBoolean();
        } else if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(ReadInt());
        } else if constexpr (std::is_arithmetic_v<T>) {
            field = fixed<T>();
        } else {
            const int count = ReadUnsignedShort();
            field.clear();
            field.reserve(count);
            while (std::ssize(field) < count) field.push_back(next<typename T::value_type>());
        }
    }

private:
    template <class T>
    T next() {
        T value{};
        read(value);
        return value;
    }

    /// Big-endian, through `buff`.
    template <class T>
    T fixed() {
        static_assert(sizeof(T) <= sizeof(buff));
        if (!ReadToBuff(sizeof(T))) throw EndOfStream();
        std::array<std::uint8_t, sizeof(T)> bytes;
        std::copy_n(buff.begin(), sizeof(T), bytes.begin());
        if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
        return std::bit_cast<T>(bytes);
    }

    /// Reads `count` bytes into the front of `buff`; false when the data ends first.
    bool ReadToBuff(int count);
    /// As much as the stream gives until `count` bytes or the end; returns how much that was.
    int fill(void* into, int count);
    void fillRange(std::span<std::byte> buffer, int offset, int length);
    int readRange(std::span<std::byte> buffer, int offset, int length);
    std::istream& source() const;

    std::array<std::uint8_t, 8> buff{};  ///< Scratch for one fixed-size value.
    int limit = -1;                      ///< Given with the mark; nothing holds the reader to it.
    std::int64_t marked = -1;            ///< Position of the mark.
    std::istream* stream = nullptr;      ///< Null once closed.
    /// Scratch for text, shared by every reader: 5120 bytes at first, then as long as the longest text since. A plain
    /// static rather than a game global, because it keeps nothing from one read to the next and the bake tool and the
    /// fuzzer build this reader without the engine.
    static inline std::vector<std::uint8_t> tmpbuffer = std::vector<std::uint8_t>(5120);
    std::unique_ptr<std::istream> ownStream;  ///< Over the bytes of the second constructor.
};

}  // namespace ironlane
