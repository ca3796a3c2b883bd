#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "data/config/row.h"

namespace ironlane {

struct EndOfStream : std::runtime_error {
    EndOfStream() : std::runtime_error("the data ends too early") {}
};

/// Reads big-endian values from bytes that outlive it. A value that the data is too short for throws `EndOfStream`.
class DataStream {
public:
    explicit DataStream(std::string_view bytes) : stream(bytes) {}

    int ReadInt() { return next<int>(); }
    float ReadFloat() { return next<float>(); }
    std::int64_t ReadLong() { return next<std::int64_t>(); }
    double ReadDouble() { return next<double>(); }
    std::int16_t ReadShort() { return next<std::int16_t>(); }
    int ReadUnsignedShort() { return next<std::uint16_t>(); }
    char16_t ReadChar() { return next<char16_t>(); }
    bool ReadBoolean() { return next<bool>(); }
    std::int8_t ReadByte() { return next<std::int8_t>(); }
    int ReadUnsignedByte() { return next<std::uint8_t>(); }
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

    /// That many bytes of UTF-8; ill-formed sequences become U+FFFD.
    std::string DecodeUTF(int length);
    /// Up to a line feed; nothing at the end of the data.
    std::optional<std::string> ReadLine();

    void ReadFully(std::span<std::byte> buffer) { ReadFully(buffer, 0, static_cast<int>(buffer.size())); }
    void ReadFully(std::span<std::byte> buffer, int offset, int length);
    /// One byte, or -1 at the end.
    int Read() { return Available() > 0 ? ReadUnsignedByte() : -1; }
    /// As many bytes as there are; returns their number.
    int Read(std::span<std::byte> buffer) { return Read(buffer, 0, static_cast<int>(buffer.size())); }
    int Read(std::span<std::byte> buffer, int offset, int length);

    std::int64_t Available() const { return stream ? std::ssize(*stream) - position : 0; }
    /// Returns how many bytes there were to skip.
    std::int64_t Skip(std::int64_t count);
    /// Returns `count`, however many there were.
    int SkipBytes(int count);
    void Mark(int readLimit);
    /// Back to the mark, or else to the start.
    void Reset() { position = marked < 0 ? 0 : marked; }
    void Close() { stream.reset(); }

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
            field = ReadUnsignedByte() != 0;
        } else if constexpr (std::is_scalar_v<T>) {
            readBigEndian(std::as_writable_bytes(std::span(&field, 1)));
        } else {
            const int count = ReadUnsignedShort();
            if (count > Available()) throw EndOfStream();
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

    std::string_view take(int count);
    void readBigEndian(std::span<std::byte> value);

    std::optional<std::string_view> stream;  ///< Nothing once closed.
    std::int64_t position = 0;
    std::int64_t marked = -1;
    int limit = -1;
};

}  // namespace ironlane
