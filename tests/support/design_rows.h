#pragma once

#include <any>
#include <map>
#include <stdexcept>

#include "data/config/configs_manager.h"
#include "data/config/data_stream.h"

// Design data made up by a test.
namespace ironlane {

/// Values by column name, each of exactly the column's type.
using Columns = std::map<std::string, std::any>;

/// Changes a loaded row in place.
template <class Row>
void setColumns(const Row& row, Columns columns) {
    const_cast<Row&>(row).eachColumn([&]<class Field>(const char* name, Field& field, AssetKind) {
        if (auto column = columns.extract(name)) field = std::any_cast<Field>(column.mapped());
    });
    if (!columns.empty()) throw std::invalid_argument("no column " + columns.begin()->first);
}

/// Replaces a table by rows with these ids. Columns that aren't named are zero or empty.
template <class Row>
void setRows(const Table<Row>& table, const std::vector<std::pair<int, Columns>>& rows) {
    const std::string zeros(256, '\0');
    DataStream blank(zeros);
    Row().Load(&blank);
    const std::size_t blankSize = zeros.size() - blank.Available();

    std::string bytes;
    for (const auto& [id, columns] : rows) {
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(id >> shift);
        bytes.append(blankSize - sizeof id, '\0');
    }
    DataStream stream(bytes);
    const_cast<Table<Row>&>(table).Load(stream, static_cast<int>(rows.size()));
    for (const auto& [id, columns] : rows) setColumns(*table.GetItem(id), columns);
}

}  // namespace ironlane
