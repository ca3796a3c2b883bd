/*
 * Feeds records to the remote configuration as text and over HTTP, and checks which of them take
 * effect. A sound record replaces the whole configuration, a faulty text resets it to the
 * defaults, and a faulty reply from the web leaves it alone. A record with a newer version also
 * opens the update prompt, for which a blank window is registered.
 */
#include "services/remote/remote_config.h"

#include "platform/device/device.h"
#include "services/services_test.h"
#include "support/loopback_server.h"

namespace ironlane {
namespace {

// BlankWindow takes its name by reference as a template argument, which needs a constant with
// static storage.
constexpr std::string_view prompt = "VersionUpdateWindow";

class RemoteConfigTest : public ServicesTest {
protected:
    RemoteConfig& remote = RemoteConfig::Singleton();
};

TEST_F(RemoteConfigTest, ARecordReplacesTheLastOneButAnEmptyOneChangesNothing) {
    remote.Load(R"({"abTestId": "B", "interstitialInterval": 5})");
    remote.Load("{}");
    EXPECT_EQ(remote.config.abTestId, "B");
    remote.Load(R"({"themeId2": 1002, "unknown": []})");
    EXPECT_EQ(remote.config.themeId2, 1002);
    // The interval is back at its default of 60 instead of the earlier 5, so records aren't
    // merged.
    EXPECT_EQ(remote.config.interstitialInterval, 60);
}

TEST_F(RemoteConfigTest, AFaultyRecordGivesTheDefaults) {
    // Several records hold a good "C" beside one bad field. They have to give "default", not "C",
    // as a record counts as a whole or not at all.
    for (const char* record : {"", "not json", "[1]", "null", R"({"abTestId": "C")", R"({"abTestId": 7})",
                               R"({"abTestId": "C", "removeCNAd": "no"})", R"({"abTestId": "C", "themeId2": true})",
                               R"({"interstitialOpenLevel": 1e30})", R"({"version": null})"}) {
        // Without a known value first, a record that was merely ignored would look like one that
        // reset the configuration.
        remote.Load(R"({"abTestId": "B"})");
        remote.Load(record);
        EXPECT_EQ(remote.config.abTestId, "default") << record;
        EXPECT_THAT(Log::takeErrors(), testing::ElementsAre(testing::StartsWith("解析json错误："))) << record;
    }
}

TEST_F(RemoteConfigTest, VersionsCompareByTheirJoinedDigits) {
    UIManager& windows = UIManager::Singleton();
    windows.ReqisterWindowType<BlankWindow<prompt>>("Main");
    device().version = "1.2.9";
    // The device's 1.2.9 reads as 129. So 1.2.10 becomes 1210 and is newer, 1.3 becomes 13 and is
    // older, and 12.9 is equal. Text that isn't a number or is too large never counts as newer.
    const std::pair<std::string, bool> cases[]{{"9.9.9", true},       {"1.2.9", false}, {"12.9", false},
                                               {"1.3", false},        {"1.2.10", true}, {"999x", false},
                                               {"99999999999", false}};
    for (const auto& [version, isNewer] : cases) {
        remote.Load(R"({"version": ")" + version + "\"}");
        EXPECT_EQ(windows.IsOpen(prompt), isNewer) << version;
        // A prompt left open would make the next version look newer.
        windows.CloseAllWindow(false);
        runSeconds(1);
    }
}

TEST_F(RemoteConfigTest, TheHttpSourceChangesTheRecordOnlyWithASoundOne) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        return LoopbackServer::Response{request.path == "/sound" ? R"({"abTestId": "web"})" : "<html>"};
    });
    remote.url = server.url("/sound");
    remote.LoadFromUrl();
    runUntilReal([&] { return remote.config.abTestId == "web"; });

    // A broken reply changes nothing that could be waited for. The load is over when the number of
    // objects is back at this level, taken after two frames have cleared up the first load.
    const int idle = (runFrames(2), Objects::count());
    remote.url = server.url("/broken");
    remote.LoadFromUrl();
    runUntilReal([&] { return Objects::count() == idle; });
    EXPECT_EQ(remote.config.abTestId, "web");
}

}  // namespace
}  // namespace ironlane
