#pragma once

#include "bake/common/catalogue.h"
#include "bake/design/row_source.h"
#include "data/config/row.h"

namespace ironlane::bake {

/// The lowest `size` bytes, big-endian.
void appendNumber(std::string& bytes, std::uint32_t value, int size = 4);

/// Encodes the columns of one row. A column that isn't given is zero, false or empty.
class RowWriter {
public:
    RowWriter(const RowSource& row, std::string& bytes, Catalogue& catalogue)
        : row(row), bytes(bytes), catalogue(catalogue) {}

    template <class Row>
    void writeRow() {
        auto unknown = row.values;
        Row().eachColumn([&]<class T>(const char* name, const T& type) {
            column = name;
            write(type, row.values.contains(name) ? row.resolve(row.values.at(name)) : Source());
            unknown.erase(name);
        });
        for (const auto& [name, value] : unknown) value.fail("unknown column \"" + name + "\"");
    }

private:
    void write(int, const Source& value);
    void write(float, const Source& value);
    void write(bool, const Source& value);
    void write(const std::string&, const Source& value);
    void write(const Vec3&, const Source& value);
    void write(const IntList&, const Source& value);
    void write(VehicleType, const Source& value);
    void write(WeaponType, const Source& value);
    void write(BulletType, const Source& value);
    void write(CarUnlockWay, const Source& value);
    void write(LevelType, const Source& value);
    void write(DaFuWengGridType, const Source& value);
    void write(TaskType, const Source& value);

    template <class T>
    void write(const std::vector<T>&, const Source& value) {
        writeLength(value.items().size(), value);
        for (const Source& item : value.items()) write(T(), item);
    }

    void writeLength(std::size_t length, const Source& value);
    void writeMember(const Source& value, std::initializer_list<std::string_view> members);

    const RowSource& row;
    std::string& bytes;
    Catalogue& catalogue;
    std::string column;
};

}  // namespace ironlane::bake
