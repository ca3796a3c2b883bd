/*
 * Turns one design row into bytes, column after column, in the order in which the row type lists
 * them. writeRow() looks up the value of each column and lets the type of the member choose the
 * write() overload. It puts no column names between the values, so a reader must go by the same
 * order. A list calls write() again for each of its items.
 */
#pragma once

#include <algorithm>
#include <ranges>

#include <fmt/ranges.h>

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
        // A copy from which each known column is struck out. A name left at the end fails the row,
        // though by then its known columns have been appended.
        auto unknown = row.values;
        Row().eachColumn([&]<class T>(const char* name, const T& type, AssetKind kind) {
            asset = kind;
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

    /// The value of the member that `value` names.
    template <class Enumeration>
    requires std::is_enum_v<Enumeration>
    void write(Enumeration, const Source& value) {
        static constexpr auto list = members(Enumeration());
        // A column that isn't given takes the first listed member, whatever its number.
        const auto found =
            value ? std::ranges::find(list, value.text(), &decltype(list)::value_type::first) : list.begin();
        if (found == list.end()) failMember(value, list | std::views::keys);
        // Four bytes, so a member whose number is 3 gives 0, 0, 0, 3.
        appendNumber(bytes, static_cast<std::uint32_t>(found->second));
    }

    template <class T>
    void write(const std::vector<T>&, const Source& value) {
        writeLength(value.items().size(), value);
        for (const Source& item : value.items()) write(T(), item);
    }

    void writeLength(std::size_t length, const Source& value);
    [[noreturn]] static void failMember(const Source& value, auto names) {
        value.fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    }

    // Held by reference, like the bytes and the catalogue: all three must outlive the writer.
    const RowSource& row;
    std::string& bytes;
    Catalogue& catalogue;
    // Set before each column is written, because write() isn't told the kind. The items of a list
    // share it.
    AssetKind asset = AssetKind::None;
};

}  // namespace ironlane::bake
