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

/// What a text column names, which the bake checks that content provides.
enum class AssetKind { None, Template, Picture, Sound, Level, Texture, Material };

/// The type of a text column that names an asset of one kind; the row holds it as a `std::string`.
template <AssetKind kind>
struct Asset {};
using TemplatePath = Asset<AssetKind::Template>;
using PicturePath = Asset<AssetKind::Picture>;
using SoundPath = Asset<AssetKind::Sound>;
using LevelPath = Asset<AssetKind::Level>;
using TexturePath = Asset<AssetKind::Texture>;
using MaterialName = Asset<AssetKind::Material>;

/// How a row holds a column of type `T`.
template <class T>
struct Stored {
    using type = T;
};
template <AssetKind kind>
struct Stored<Asset<kind>> {
    using type = std::string;
};
template <class T>
using StoredType = typename Stored<T>::type;

template <class T>
constexpr AssetKind assetKindOf = AssetKind::None;
template <AssetKind kind>
constexpr AssetKind assetKindOf<Asset<kind>> = kind;

}  // namespace ironlane

#define IRONLANE_COLUMN_GETTER(Type, column)                                                                           \
    const StoredType<Type>& column() const {                                                                           \
        return m_##column;                                                                                             \
    }
#define IRONLANE_COLUMN_VISIT(Type, column) visit(#column, m_##column, assetKindOf<Type>);
#define IRONLANE_COLUMN_FIELD(Type, column) StoredType<Type> m_##column{};

// clang-format off
/// Defines the row class `<Name>Item` from `IRONLANE_<Name>_COLUMNS`, the one list of its columns in file order. Each
/// column is visited with its name, its field and what kind of asset it names.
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
