/*
 * Fills the design tables from one block of bytes. The block is a run of tables, each led by a
 * tag, a byte size and a row count; the tag picks the table, which then reads its own rows column
 * by column. A fault makes the final result false but does not stop the loop.
 */
#include "data/config/configs_manager.h"

#include <sstream>

#include "data/config/data_stream.h"
#include "platform/device/log.h"

namespace ironlane::Data::Config {

template <class Item>
bool Table<Item>::Load(DataStream& dis, int rowCount) {
    isLoad = true;
    list.clear();
    map.clear();
    try {
        while (size() < rowCount) {
            Row read;
            read.Load(&dis);
            // The map keeps pointers to rows in the list, so the list must not move its rows as it
            // grows. A row that ends early throws before it gets here.
            const Row& row = list.emplace_back(std::move(read));
            // A repeated id ends the table; the map keeps the first row.
            if (map.emplace(row.id(), &row).second) continue;
            Log::error("{}Set same key:{}", Row::tableName, row.id());
            throw std::invalid_argument("an id is used twice");
        }
        return true;
    } catch (const std::exception& error) {
        Log::error("import data error: {} {}Item.bytes", error.what(), Row::tableName);
        return false;
    }
}

#define IRONLANE_DEFINE_TABLE(Name, tag)                                                                               \
    void Name##Item::Load(DataStream* dis) {                                                                           \
        if (dis) eachColumn([dis](const char*, auto& field, AssetKind) { dis->read(field); });                         \
    }                                                                                                                  \
    template class Table<Name##Item>;
IRONLANE_TABLES(IRONLANE_DEFINE_TABLE)

bool ConfigsManager::loadAll(std::string_view data) {
    constexpr int headerSize = 12;
    std::istringstream bytes{std::string(data)};
    DataStream stream(bytes);
    bool whole = true;
    while (stream.Available() > 0) {
        if (stream.Available() < headerSize) {
            Log::error("import data error: the data ends inside a table header");
            whole = false;
            break;
        }
        const int tableId = stream.ReadInt();
        const int byteSize = stream.ReadInt();
        const int rowCount = stream.ReadInt();
        bool known = false;
        eachTable([&](auto& table, int tag) {
            if (tag != tableId) return;
            known = true;
            // Load stands before `whole`, so it runs even after an earlier fault. The other way
            // round, its rows would stay unread and be taken for headers.
            whole = table.Load(stream, rowCount) && whole;
        });
        // The byte size is used only here; a known table takes as many bytes as its rows need.
        if (!known) stream.Skip(byteSize);
    }
    stream.Close();
    return whole;
}

}  // namespace ironlane::Data::Config
