#include "platform/storage/stored_settings.h"

#include <csignal>

#include <sys/mman.h>
#include <sys/resource.h>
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
    EXPECT_EQ(getFloat("float"), 2);
    EXPECT_EQ(getString(awkward), "12");
    EXPECT_EQ(getInt(awkward, 5), 5);
    EXPECT_FALSE(has("other"));
}

TEST_F(Settings, AWriterKilledAtRandomLosesNothingThatItAcknowledged) {
    auto* acknowledged = static_cast<volatile int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    RandomGenerator moments;
    for (int round = 0; round < 200; ++round) {
        restartEngine();
        const int before = *acknowledged;
        const pid_t writer = fork();
        if (writer == 0) {
            open(dataDir);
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
        ASSERT_GE(getInt("first"), *acknowledged + 0);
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
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    setInt("delayed", 2);
    const bool saved = save();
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
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_EQ(reopen(), Opened::InUse);
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(reopen(), Opened::Fine);
}

}  // namespace
}  // namespace ironlane::StoredSettings
