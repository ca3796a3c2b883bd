/*
 * Feeds hand-written design bytes to ConfigsManager and checks which tables, rows and errors come
 * out. A table is a header of three big-endian ints, namely its key, its size in bytes and its row
 * count, followed by the rows. The cases write these bytes as hex, turn them into a string with
 * bytesOf and pass it to loadAll. Results are then read from configs() and the log. They fix what
 * the reader does with sizes, counts and rows that do not fit the data.
 */
#include "data/config/configs_manager.h"

#include "support/engine_test.h"

namespace ironlane {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// The bytes that pairs of hex digits stand for. Spaces only group them.
std::string bytesOf(std::string hex) {
    std::erase(hex, ' ');
    std::string bytes;
    // Two digits make one byte, so hex needs an even number of digits once the spaces are gone.
    for (std::size_t at = 0; at < hex.size(); at += 2) bytes += char(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

/// Reads files that are written out by hand, so that the reader isn't only checked against our own writer.
class DesignFile : public EngineTest {
protected:
    // The result of loadAll is dropped here; cases that expect a failure look in the log.
    static void load(const std::string& hex) { ConfigsManager::Instance().loadAll(bytesOf(hex)); }

    static auto importError(const std::string& fileName) {
        return AllOf(StartsWith("import data error: "), EndsWith(fileName));
    }

    // The row is an id of 7, a text of length 1 holding "a", an int, the float 1 and a bool: 4 + 3
    // + 4 + 4 + 1 bytes.
    const std::string soundSeven = "00000007 0001 61 00000000 3f800000 00";  ///< 16 bytes.
    const std::string bossTracks = "50917d93 00000008 00000001  00000001 000002bd";
};

TEST_F(DesignFile, ReadsEveryKindOfColumn) {
    // Lists and texts start with a 16-bit count, so 0002 0000 0002 6869 is a list of two texts, ""
    // and "hi". The closing 02 reads as true, as any byte but zero should.
    load("29bf9f91 0000002a 00000001"
         "0000001f fffffffe 0002 00000003 00000004 3fc00000 0001 c0000000 0003 e4b8ad 0002 0000 0002 6869 02"
         "7cb8cb3a 00000048 00000001"
         "00000065 00000002 0001 4c 0000 41200000 0000 3f800000 40000000 40400000 41f00000 00000000 00000000"
         "00000003 00000000 00000001 0000 0000 00000001 00000002 000000ff 00");

    const AnythingItem* constant = configs().AnythingSet.GetItem(31);
    ASSERT_TRUE(constant);
    EXPECT_EQ(constant->intValue(), -2);
    EXPECT_THAT(constant->intArray(), ElementsAre(3, 4));
    EXPECT_EQ(constant->floatValue(), 1.5f);
    EXPECT_THAT(constant->floatArray(), ElementsAre(-2));
    EXPECT_EQ(constant->stringValue(), "中");
    EXPECT_THAT(constant->stringArray(), ElementsAre("", "hi"));
    EXPECT_TRUE(constant->boolValue());

    const LevelItem* level = configs().LevelSet.GetItem(101);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->type(), LevelType::BOSS);
    EXPECT_THAT(level->aiCars(), IsEmpty());
    EXPECT_EQ(level->offsetPos().z, 3);
    EXPECT_EQ(level->eulerAngles().x, 30);
    EXPECT_EQ(level->fogB(), 255);
    EXPECT_FALSE(configs().LevelSet.GetItem(102));
    EXPECT_FALSE(configs().CarSet.isLoad);
}

TEST_F(DesignFile, SkipsOnlyUnknownTablesByTheirSize) {
    // The unknown table is passed by its 3 bytes, whatever its 9 rows say. SoundSet claims 2 bytes
    // but is read row by row. The last size reaches far past the end, which just ends the load.
    load("12345678 00000003 00000009 aabbcc  1848d005 00000002 00000001" + soundSeven + bossTracks +
         "12345678 7fffffff 00000001 aa");
    EXPECT_EQ(configs().SoundSet.size(), 1);
    EXPECT_EQ(configs().bossLevelSet.size(), 1);
}

TEST_F(DesignFile, LoadingAgainReplacesATable) {
    load(bossTracks);
    // A table with no rows still counts as loaded, and the old row 1 must be gone from both the
    // list and the lookup.
    load("50917d93 00000000 00000000");
    EXPECT_TRUE(configs().bossLevelSet.isLoad);
    EXPECT_THAT(configs().bossLevelSet.getList(), IsEmpty());
    EXPECT_FALSE(configs().bossLevelSet.GetItem(1));
}

TEST_F(DesignFile, ADuplicateIdEndsItsTableWhereTheNextHeaderIsRead) {
    // The third row is never read as one: the table ends at the second, and the next header is read in its place.
    load("1848d005 00000030 00000003" + soundSeven + "00000007 0001 62 00000000 3f800000 00" + bossTracks);
    EXPECT_THAT(Log::takeErrors(), ElementsAre("SoundSet same key:7", importError("SoundItem.bytes")));
    // Both rows stay in the list, but the lookup keeps the first, whose clip is "a" and not "b".
    EXPECT_EQ(configs().SoundSet.size(), 2);
    EXPECT_EQ(configs().SoundSet.GetItem(7)->clipPath(), "a");
    EXPECT_EQ(configs().bossLevelSet.size(), 1);
}

TEST_F(DesignFile, HeadersAreFollowedAsTheyCome) {
    // The size fffffff4 is -12, the length of a header. Following it would lead back to the same
    // header again and again, so a negative size must not move the reader.
    const struct {
        const char* name;
        std::string file;
        int errors;
        bool soundLoaded;
        int soundRows;
        int bossLevelRows;
    } cases[] = {
        {"a known table's size is not used", "1848d005 80000000 00000001" + soundSeven + bossTracks, 0, true, 1, 1},
        {"a negative row count reads no rows", "1848d005 00000010 ffffffff" + bossTracks, 0, true, 0, 1},
        {"an unknown table's negative size skips nothing", "12345678 fffffff4 00000000" + bossTracks, 0, false, 0, 1},
        {"a row cut short ends its table", "1848d005 00000016 00000002" + soundSeven + "00000008 ffff", 1, true, 1, 0},
        {"a header cut short ends the load", bossTracks + "1848d005 00000000 0000", 1, false, 0, 1},
    };
    for (const auto& [name, file, errors, soundLoaded, soundRows, bossLevelRows] : cases) {
        SCOPED_TRACE(name);
        // Starts each case with empty tables, or rows from the case before would still be counted.
        ConfigsManager::Instance() = {};
        EXPECT_EQ(ConfigsManager::Instance().loadAll(bytesOf(file)), errors == 0);
        EXPECT_THAT(Log::takeErrors(), AllOf(SizeIs(errors), Each(StartsWith("import data error: "))));
        EXPECT_EQ(configs().SoundSet.isLoad, soundLoaded);
        EXPECT_EQ(configs().SoundSet.size(), soundRows);
        EXPECT_EQ(configs().bossLevelSet.size(), bossLevelRows);
    }
}

}  // namespace
}  // namespace ironlane
