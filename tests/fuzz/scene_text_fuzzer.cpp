#include <cstdint>

#include "battle/level/level_scene_config.h"
#include "platform/storage/encoding.h"
#include "services/remote/json_record.h"

namespace ironlane {
namespace {

/// Reads every field of the remote configuration record, with the types that the game gives them.
void readRemoteRecord(std::string_view text) {
    std::string version, abTestId, url;
    int interstitialOpenLevel = 7, themeId2 = 1001;
    float interstitialInterval = 60;
    bool removeCNAd = true;
    try {
        const JsonRecord record(text);
        record.read("version", version);
        record.read("interstitialOpenLevel", interstitialOpenLevel);
        record.read("interstitialInterval", interstitialInterval);
        record.read("abTestId", abTestId);
        record.read("removeCNAd", removeCNAd);
        record.read("url", url);
        record.read("themeId2", themeId2);
    } catch (const std::exception&) {
        // The game logs this and keeps its defaults.
    }
}

}  // namespace
}  // namespace ironlane

/// A level's scene file may be edited by hand, and the remote record comes over the network. Neither may crash or hang
/// the game, whether it is Base64 or plain JSON.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ironlane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelSceneConfig level;
    level.FromJson(decodeBase64(text).value_or(std::string(text)));
    readRemoteRecord(text);
    return 0;
}
