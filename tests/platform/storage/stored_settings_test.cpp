/*
 * Writes settings, then opens them again after a restart, a kill, a failed write or damage to
 * save.db, and checks what is left. reopen restarts the engine and returns the outcome of opening
 * dataDir; tests that alter files between closing and opening call restartEngine and open
 * themselves. Processes that must die without closing the save are forked and end by SIGKILL. The
 * failed writes come from a file size limit or from failWrites.
 */
#include "platform/storage/stored_settings.h"

#include <climits>
#include <csignal>
#include <filesystem>

#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/files.h"
#include "platform/math/random.h"
#include "support/engine_test.h"

namespace ironlane::StoredSettings {
namespace {

struct Settings : EngineTest {
    Opened reopen() {
        restartEngine();
        return open(dataDir).outcome;
    }
};

TEST_F(Settings, KeepTheirTypesAcrossARestart) {
    const std::string awkward = "it's\"; DROP TABLE settings; --";
    ASSERT_EQ(reopen(), Opened::Fine);
    setInt("int", -7);
    setFloat("float", 2);
    setString(awkward, "12");
    ASSERT_TRUE(save());
    ASSERT_EQ(reopen(), Opened::Fine);
    EXPECT_EQ(getInt("int"), -7);
    // A whole number saved as a float has to come back through getFloat.
    EXPECT_EQ(getFloat("float"), 2);
    EXPECT_EQ(getString(awkward), "12");
    // The text "12" is not read as a number: asking for an int yields the fallback, 5.
    EXPECT_EQ(getInt(awkward, 5), 5);
    EXPECT_FALSE(has("other"));
}

TEST_F(Settings, AWriterKilledAtRandomLosesNothingThatItAcknowledged) {
    // fork would give the child its own copy of an ordinary variable, so the count lives in shared
    // memory, which starts at zero. `volatile` makes the parent read it afresh while it waits.
    auto* acknowledged = static_cast<volatile int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    RandomGenerator moments;
    for (int round = 0; round < 200; ++round) {
        // The parent lets go of the save before the fork; otherwise the child would find it in
        // use.
        restartEngine();
        const int before = *acknowledged;
        const pid_t writer = fork();
        if (writer == 0) {
            open(dataDir);
            // Counting goes on from the stored number, so the acknowledged count rises from round
            // to round.
            for (int count = getInt("first") + 1;; ++count) {
                setInt("first", count);
                setInt("second", count);
                if (save()) *acknowledged = count;
            }
        }
        // Every other writer is hit in the middle of saving, the rest anywhere from their start.
        while (round % 2 == 0 && *acknowledged == before) usleep(200);
        usleep(moments.range(0, 4000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(reopen(), Opened::Fine);
        // A kill between save() and the store to `acknowledged` leaves the file one ahead, so the
        // saved number may be greater but never smaller. Adding 0 makes a plain int of the
        // volatile.
        ASSERT_GE(getInt("first"), *acknowledged + 0);
        // Both keys are set before each save, so a difference would mean that half a save got
        // through.
        ASSERT_EQ(getInt("first"), getInt("second"));
    }
}

TEST_F(Settings, AFailedWriteIsReportedAndRetriedWithTheNextSave) {
    reopen();
    setInt("safe", 1);
    ASSERT_TRUE(save());

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit fullDisk{1, normal.rlim_max};
    // Passing the size limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    setInt("delayed", 2);
    const bool saved = save();
    // The limit covers all files that this process writes, so it is lifted before the first
    // expectation. The hard limit was left as it was, which is what allows the soft one to be
    // raised again.
    setrlimit(RLIMIT_FSIZE, &normal);
    EXPECT_FALSE(saved);
    EXPECT_THAT(Log::takeErrors(), testing::ElementsAre(testing::HasSubstr("cannot save")));

    setInt("later", 3);
    EXPECT_TRUE(save());
    reopen();
    EXPECT_EQ(getInt("safe") + getInt("delayed") + getInt("later"), 6);
}

TEST_F(Settings, AnUnreadableSaveIsKeptAside) {
    const std::string rubbish(5000, 'x');
    // The second round spoils the save that the first one made anew, and its copy takes the next
    // number.
    for (const char* kept : {"/save.db.unreadable-1", "/save.db.unreadable-2"}) {
        restartEngine();
        Files::write(dataDir + "/save.db", rubbish);
        EXPECT_EQ(open(dataDir).outcome, Opened::StartedAfresh);
        EXPECT_EQ(Files::read(dataDir + kept), rubbish);
        setInt("new", 1);
        EXPECT_TRUE(save());
    }
}

TEST_F(Settings, ASecondProcessIsRefused) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    char signal = 0;
    const pid_t first = fork();
    if (first == 0) {
        open(dataDir);
        if (write(ready[1], &signal, 1) == 1) pause();
    }
    // Blocks until the child has opened the save. Without this, reopen could get there first and
    // be the one that holds it.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_EQ(reopen(), Opened::InUse);
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(reopen(), Opened::Fine);
}

/// Runs SQL on the save as another program would.
void change(const std::string& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(Settings, ADamagedSaveIsSetAsideAndNeverWrittenOver) {
    using Damage = std::function<void(const std::string& file)>;
    const auto cutTo = [](std::size_t size) {
        return [size](const std::string& file) { std::filesystem::resize_file(file, size); };
    };
    // Pages are 4096 bytes here, so the first three cuts end inside the second page. The cut to 3
    // * 4096 leaves whole pages, but fewer than the header counts.
    const std::pair<const char*, Damage> damages[] = {
        {"cut to 4097 bytes", cutTo(4097)},
        {"cut to 6000 bytes", cutTo(6000)},
        {"cut to 8191 bytes", cutTo(8191)},
        {"cut by 100 bytes",
         [](const std::string& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 100); }},
        {"cut at a page, below its header's size", cutTo(3 * 4096)},
        {"a page's kind flipped",
         [](const std::string& file) {
             std::string bytes = *Files::read(file);
             // The second page begins at this offset, with the byte in which SQLite keeps a table
             // page's type. For a leaf, 0x0d becomes 0x58, which is no type at all.
             bytes[4096] = static_cast<char>(bytes[4096] ^ 0x55);
             Files::write(file, bytes);
         }},
        {"its table dropped", [](const std::string& file) { change(file, "DROP TABLE settings"); }},
        {"its table a view",
         [](const std::string& file) {
             // A SELECT on the view still returns the rows, so reading alone would not show the
             // damage.
             change(file, "ALTER TABLE settings RENAME TO kept; CREATE VIEW settings AS SELECT * FROM kept");
         }},
        {"its table of another form",
         [](const std::string& file) {
             change(file, "ALTER TABLE settings RENAME TO kept; CREATE TABLE settings(key, value, extra)");
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(dataDir);
        ASSERT_EQ(reopen(), Opened::Fine);
        for (int key = 0; key < 1500; ++key) setInt(fmt::format("item_{}", key), key);
        setInt("TotalPassLevelCount", 40);
        ASSERT_TRUE(save());
        restartEngine();
        const std::string file = dataDir + "/save.db";
        // resize_file would lengthen a shorter file. At this size even the cut to 12288 bytes
        // removes something.
        ASSERT_GT(std::filesystem::file_size(file), 30'000u);
        // With a log beside it, save.db would not hold the whole save, and the damage might not
        // count.
        ASSERT_FALSE(Files::exists(file + "-wal"));
        damage(file);
        const std::string damaged = *Files::read(file);

        const Opened opened = open(dataDir).outcome;
        // Either outcome will do, provided that no old value shows through and the damaged bytes
        // survive unchanged in the copy.
        EXPECT_TRUE(opened == Opened::StartedAfresh || opened == Opened::Unwritable);
        EXPECT_FALSE(has("TotalPassLevelCount"));
        EXPECT_FALSE(has("item_1"));
        setInt("new", 1);
        save();
        EXPECT_EQ(Files::read(dataDir + "/save.db.unreadable-1"), damaged);
        Log::takeErrors();
    }
}

TEST_F(Settings, AWholeSaveIsNotTakenForADamagedOne) {
    ASSERT_EQ(reopen(), Opened::Fine);
    for (int key = 0; key < 1500; ++key) setInt(fmt::format("key{}", key), key);
    ASSERT_TRUE(save());
    restartEngine();
    // As a kill leaves it: the newest writes still in the log beside the file.
    const pid_t writer = fork();
    if (writer == 0) {
        open(dataDir);
        for (int key = 1500; key < 3000; ++key) setInt(fmt::format("key{}", key), key);
        save();
        // Dying here skips any closing code that would move the log into the file. The keys from
        // 1500 on then have to be read from the log, the earlier ones from the file.
        std::raise(SIGKILL);
    }
    waitpid(writer, nullptr, 0);
    ASSERT_TRUE(Files::exists(dataDir + "/save.db-wal"));
    ASSERT_EQ(reopen(), Opened::Fine);
    EXPECT_EQ(getInt("key2999"), 2999);
    EXPECT_EQ(getInt("key0"), 0);
}

TEST_F(Settings, NumbersPast32BitsSaturate) {
    ASSERT_EQ(reopen(), Opened::Fine);
    setInt("made", 1);
    ASSERT_TRUE(save());
    restartEngine();
    // 4294967396 is 2^32 + 100, so cutting it to 32 bits would give a believable 100 instead of
    // INT_MAX.
    change(dataDir + "/save.db", "INSERT INTO settings VALUES('coins', 1000000000000000000), ('wrapping', 4294967396),"
                                 "('debt', -5000000000)");
    ASSERT_EQ(open(dataDir).outcome, Opened::Fine);
    EXPECT_EQ(getInt("coins"), INT_MAX);
    EXPECT_EQ(getInt("wrapping"), INT_MAX);
    EXPECT_EQ(getInt("debt"), INT_MIN);
}

TEST_F(Settings, SomethingOtherThanAFileUnderTheSavesNameIsNotOpened) {
    // Opening a pipe for reading can block until a writer turns up, so open has to notice what it
    // is first. The settings then work for this run without a file.
    ASSERT_EQ(mkfifo((dataDir + "/save.db").c_str(), 0600), 0);
    EXPECT_EQ(open(dataDir).outcome, Opened::Unwritable);
    setInt("kept", 1);
    EXPECT_TRUE(save());
    EXPECT_EQ(getInt("kept"), 1);
}

TEST_F(Settings, TheLockHoldsWithoutListingTheFolder) {
    // A game in a folder that cannot be listed has only the lock file to go by.
    ASSERT_EQ(reopen(), Opened::Fine);
    restartEngine();
    // The `::` is needed because plain `open` is the settings' own here. flock belongs to the
    // opened descriptor, so this second one conflicts with the engine's just as another process
    // would.
    const int other = ::open((dataDir + "/save.lock").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(open(dataDir).outcome, Opened::InUse);
    close(other);
}

TEST_F(Settings, FailedWritesAreToldAndTheNextGoodOneSavesEverything) {
    reopen();
    int failures = 0;
    onFailedSave([&failures] { ++failures; });
    failWrites(true);
    setInt("first", 1);
    saveChanges();
    saveChanges();
    EXPECT_EQ(failures, 1) << "tried again without a change";
    setInt("second", 2);
    saveChanges();
    EXPECT_EQ(failures, 2);
    failWrites(false);
    const int written = writes();
    setInt("third", 3);
    saveChanges();
    // One write carries all three values, including the two that failed before.
    EXPECT_EQ(writes(), written + 1);
    EXPECT_EQ(failures, 2);
    Log::takeErrors();
    reopen();
    EXPECT_EQ(getInt("first") + getInt("second") + getInt("third"), 6);
}

}  // namespace
}  // namespace ironlane::StoredSettings
