#pragma once

#include "data/config/combat_rows.h"
#include "data/config/progress_rows.h"
#include "data/config/reward_rows.h"
#include "data/config/table.h"
#include "platform/scene/globals.h"

// clang-format off
/// Every table, with the tag that it has in the design data file.
#define IRONLANE_TABLES(X) \
    X(Language, 0x0532C4CC) X(Anything, 0x29BF9F91) X(CarAI, 0x10352004) X(Main, 0x4929487B) X(Sound, 0x1848D005) \
    X(Theme, 0x045B20BD) X(Level, 0x7CB8CB3A) X(signin, 0x0C236F64) X(watchAdReward, 0x0BC0F920) \
    X(dayFree, 0x3074D2FE) X(limitTimeRefreshReward, 0x52B56712) X(limitTimeReward, 0x287F1B5D) \
    X(shengdan, 0x1EDFDB79) X(RewardItem, 0x2DDD6A39) X(Guide, 0x4A1F9E48) X(ThemeAll, 0x00620F7E) \
    X(rank, 0x79C8FD06) X(CarRemould, 0x66DDE86C) X(Weapon, 0x76A5058D) X(Bullet, 0x3220CAC6) \
    X(WeaponLevel, 0x5A58D6EB) X(CarAttribute, 0x0F0AEFEE) X(Car, 0x3033B601) X(boss, 0x47339DFB) \
    X(bossLevel, 0x50917D93) X(bossSelect, 0x4D7C5544) X(challenge, 0x105F4A21) X(dafuwenGrid, 0x67F9B5BD) \
    X(dafuwenTangGuoLevelReward, 0x18F9E389) X(dafuwenRandomEvent, 0x7CA34F6F) X(item, 0x034E2509)
// clang-format on

namespace ironlane {
namespace Data::Config {

#define IRONLANE_TABLE_CLASS(Name, tag) using Name##Set = Table<Name##Item>;
IRONLANE_TABLES(IRONLANE_TABLE_CLASS)
#undef IRONLANE_TABLE_CLASS

/// All design data: `ConfigsManager::Instance().CarSet.GetItem(101)->icon()`. Rows never change or move once loaded.
class ConfigsManager {
public:
    static ConfigsManager& Instance() { return global<ConfigsManager>(); }

    /// Reads the bytes of "design.bytes". A fault is logged and ends its table; reading goes on from where it stopped.
    /// True when there was none.
    bool loadAll(std::string_view data);

    /// Calls `visit(table, tag)` for each table.
    template <class Visit>
    void eachTable(Visit visit) {
#define IRONLANE_VISIT_TABLE(Name, tag) visit(Name##Set, tag);
        IRONLANE_TABLES(IRONLANE_VISIT_TABLE)
#undef IRONLANE_VISIT_TABLE
    }

#define IRONLANE_TABLE_FIELD(Name, tag) Config::Name##Set Name##Set;
    IRONLANE_TABLES(IRONLANE_TABLE_FIELD)
#undef IRONLANE_TABLE_FIELD
};

}  // namespace Data::Config

using namespace Data::Config;

/// Short for `ConfigsManager::Instance()`.
inline const ConfigsManager& configs() {
    return ConfigsManager::Instance();
}

}  // namespace ironlane
