/*
 * Checks where IOTools finds a resource: a copy in the update folder under dataDir comes before
 * the packaged one, for its contents as well as its URL.
 */
#include "framework/io_tools.h"

#include "platform/device/files.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

using IOToolsTest = EngineTest;

TEST_F(IOToolsTest, TheUpdateFolderWinsOverThePackage) {
    IOTools::Init();
    ASSERT_TRUE(Assets::exists("layers.json"));
    EXPECT_EQ(IOTools::GetResFileData("layers.json", true), Assets::read("layers.json"));
    // With false the package is not consulted, so a file that exists only there counts as missing.
    EXPECT_EQ(IOTools::GetResFileData("layers.json", false), std::nullopt);
    EXPECT_EQ(IOTools::GetResUrlPath("layers.json"), IOTools::GetPackageResWWWPath("layers.json"));

    ASSERT_TRUE(Files::write(dataDir + "/Config/res/layers.json", "newer"));
    EXPECT_EQ(IOTools::GetResFileData("layers.json", true), "newer");
    EXPECT_EQ(IOTools::GetResUrlPath("layers.json"), "file:///" + dataDir + "/Config/res/layers.json");
}

TEST_F(IOToolsTest, MissingFilesAndNamesAreLogged) {
    IOTools::Init();
    // An empty name is refused with its own message, before it can be mistaken for a file that was
    // not found.
    EXPECT_EQ(IOTools::GetResFileData("", false), std::nullopt);
    EXPECT_EQ(IOTools::GetResFileData("nothing", true), std::nullopt);
    EXPECT_THAT(Log::takeErrors(),
                testing::ElementsAre("GetResFileData name is null!", "android Load package file error:nothing"));
}

}  // namespace
}  // namespace ironlane
