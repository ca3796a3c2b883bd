#include "data/config/configs_manager.h"

#include "data/config/data_stream.h"
#include "platform/device/log.h"

namespace ironlane::Data::Config {

template <class Item>
bool Table<Item>::Load(DataStream& dis, int rowCount) {
    isLoad = true;
    list.clear();
    map.clear();
    try {
        if (rowCount < 0) throw std::out_of_range("negative row count");
        while (size() < rowCount) {
            Row read;
            read.Load(&dis);
            const Row& row = list.emplace_back(std::move(read));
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
        if (dis) eachColumn([dis](const char*, auto& field) { dis->read(field); });                                    \
    }                                                                                                                  \
    template class Table<Name##Item>;
IRONLANE_TABLES(IRONLANE_DEFINE_TABLE)

void ConfigsManager::loadAll(std::string_view data) {
    constexpr int headerSize = 12;
    DataStream stream(data);
    while (stream.Available() > 0) {
        if (stream.Available() < headerSize)
            return Log::error("import data error: the data ends inside a table header");
        const int tableId = stream.ReadInt();
        const int byteSize = stream.ReadInt();
        const int rowCount = stream.ReadInt();
        if (byteSize < 0) return Log::error("import data error: table {} has a negative size", tableId);
        stream.Mark(byteSize);
        bool loaded = false;
        eachTable([&](auto& table, int tag) {
            if (tag == tableId) loaded = table.Load(stream, rowCount);
        });
        if (loaded) continue;
        // Also a table that failed part-way is left by its size: reading on from where it stopped would take the
        // rest of its rows for the next header.
        stream.Reset();
        stream.Skip(byteSize);
    }
    stream.Close();
}

}  // namespace ironlane::Data::Config
