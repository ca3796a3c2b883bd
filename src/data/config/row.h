#pragma once

#include <string>
#include <vector>

#include "data/config/enumerations.h"
#include "framework/vec3.h"

namespace ironlane {

class DataStream;

using IntList = std::vector<int>;
using FloatList = std::vector<float>;
using StringList = std::vector<std::string>;

}  // namespace ironlane

#define IRONLANE_COLUMN_GETTER(Type, column)                                                                           \
    const Type& column() const {                                                                                       \
        return m_##column;                                                                                             \
    }
#define IRONLANE_COLUMN_VISIT(Type, column) visit(#column, m_##column);
#define IRONLANE_COLUMN_FIELD(Type, column) Type m_##column{};

// clang-format off
/// Defines the row class `<Name>Item` from `IRONLANE_<Name>_COLUMNS`, the one list of its columns in file order.
#define IRONLANE_ROW(Name) \
    struct Name##Item { \
        static constexpr const char* tableName = #Name; \
        IRONLANE_##Name##_COLUMNS(IRONLANE_COLUMN_GETTER) \
        void Load(DataStream* dis); \
        template <class Visit> void eachColumn(Visit visit) { IRONLANE_##Name##_COLUMNS(IRONLANE_COLUMN_VISIT) } \
    private: \
        IRONLANE_##Name##_COLUMNS(IRONLANE_COLUMN_FIELD) \
    };
// clang-format on
