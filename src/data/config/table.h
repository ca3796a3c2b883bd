#pragma once

#include <deque>
#include <map>

#include "data/config/row.h"

namespace ironlane::Data::Config {

/// The rows of one table, in file order and by id.
template <class Item>
class Table {
public:
    using Row = Item;

    bool isLoad = false;  ///< The file had this table, whole or not.

    const std::deque<Row>& getList() const { return list; }
    const std::map<int, const Row*>& getMap() const { return map; }
    int size() const { return static_cast<int>(list.size()); }

    /// Null when there is no such row.
    const Row* GetItem(int id) const {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : found->second;
    }

    /// Replaces the content. After a fault, which is logged, the rows read so far stay and the result is false.
    bool Load(DataStream& dis, int rowCount);

private:
    std::deque<Row> list;
    std::map<int, const Row*> map;
};

}  // namespace ironlane::Data::Config
