#include <climits>
#include <filesystem>

#include "framework/logic_scene_manager.h"
#include "framework/utils.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "play/soak_test.h"

namespace ironlane {
namespace {

/// Feeds the running game with documents that are nearly right. It may complain of them, but not crash or hang.
class DamagedInput : public SoakTest {
protected:
    /// The document with a few of its values dropped or replaced, and now and then a wrong byte.
    std::string damaged(Json document, const Json& likelyValues) {
        const Json wildValues{nullptr, true,    0,     -1, 1e-30,  999'999,       -999'999,
                              INT_MAX, INT_MIN, 1e300, "", "{}%s", Json::array(), Json::object()};
        for (int faults = random.range(1, 6); faults > 0; --faults)
            damage(document, pick(random.range(0, 2) == 0 ? wildValues : likelyValues));
        std::string text = document.dump();
        if (random.range(0, 8) == 0) pick(text) = static_cast<char>(random.range(1, 256));
        return text;
    }

    /// From here on the game reads a copy of its assets, in which a file can be replaced.
    void borrowAssets() const {
        const std::string copy = dataDir + "/assets";
        if (!std::filesystem::exists(copy))
            std::filesystem::copy(device().assetsDir, copy, std::filesystem::copy_options::recursive);
        device().assetsDir = copy;
    }

private:
    template <class List>
    auto pick(List& list) -> decltype(list[0]) {
        return list[random.range(0, static_cast<int>(list.size()))];
    }

    /// Of the same kind where it can be, so that most documents get past the reader.
    void damage(Json& node, const Json& value) {
        if (node.is_structured() && !node.empty()) {
            // The first entries of a list are those that a short run meets.
            const auto child = std::next(node.begin(), random.range(0, std::min<int>(node.size(), 12)));
            if (random.range(0, 15) > 0) return damage(*child, value);
            node.erase(child);
        } else if (node.is_number() == value.is_number() || random.range(0, 8) == 0) {
            node = value;
        }
    }
};

TEST_F(DamagedInput, NoLevelFileCrashesTheGame) {
    boot(lateGameSave());
    dismissPopups();
    borrowAssets();
    const std::string file = Assets::fullPath(Archive::GetCurLevelItem()->configPath() + ".txt");
    const Json level = Json::parse(Utils::DecryptString(Files::read(file).value()));
    Json likelyValues{0, 0.001, -3, 12, 5000, "LevelRoot", "Entities/Cars/Pip", "../design.bytes"};
    for (const Json& prop : level["mapProps"]) {
        if (!std::ranges::count(likelyValues, prop["path"])) likelyValues.push_back(prop["path"]);
    }
    const int theme = stored("themeIndex"), position = stored("levelIndexInTheme");

    for (int round = 0; round < rounds(25, 500); ++round) {
        Files::write(file, Utils::EncryptString(damaged(level, likelyValues)));
        Archive::SetThemeIndex(theme);
        Archive::SetLevelIndex(position);
        LogicSceneManager::Singleton().SendMessage(SceneMessage::LoadLevel);
        run("autoplay 3");
        run("monkey 3");
        Log::takeErrors();
        if (top() != "MainWindow" || state()["scene"] != "MainScene") {
            restart();
            borrowAssets();
            dismissPopups();
        }
    }
}

TEST_F(DamagedInput, NoRemoteRecordCrashesTheGame) {
    const Json record{{"version", "1.0.0"}, {"interstitialOpenLevel", 7}, {"interstitialInterval", 60},
                      {"abTestId", "B"},    {"removeCNAd", true},         {"url", "https://example.org/{appId}"},
                      {"themeId2", 1001}};
    const Json likelyValues{1, 1002, 0.5, "9.9.9", "99999999999.1", "-1", "file:///etc/passwd", "{0}{appId}"};
    boot(lateGameSave());
    for (int round = 0; round < rounds(40, 1000); ++round) {
        driver().run("remote " + damaged(record, likelyValues));
        run("monkey 3");
        if (round % 10 == 9) restart();
        Log::takeErrors();
    }
}

}  // namespace
}  // namespace ironlane
