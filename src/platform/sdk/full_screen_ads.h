#pragma once

#include <set>
#include <string>

#include "platform/scene/handler.h"

namespace ironlane {

namespace ui {
class Panel;
}

struct AdInfo {
    std::string network;
    std::string unitId;
    std::string placement;
    double revenue = 0;  ///< US dollars.
};

/// What becomes of the ads to come.
enum class AdOutcome {
    Watch,  ///< They play to the end, unless the player skips them.
    Skip,   ///< They are closed early.
    Fail,   ///< They load, but can't be displayed.
    None    ///< There are none to be had.
};

/// One format of full-screen ads. Its ad is a placeholder with a countdown, behind which the game is suspended.
/// Every notification comes in a later frame than the call that led to it.
class FullScreenAds final : public Object {
public:
    using Notification = HandlerList<const AdInfo&>;

    static constexpr float length = 3;  ///< Seconds.

    FullScreenAds(const AdOutcome& outcome, bool rewards, double revenue)
        : revenue(revenue), outcome(outcome), rewards(rewards) {}

    double revenue;  ///< US dollars an impression.

    Notification onLoaded;
    Notification onLoadFailed;
    Notification onDisplayed;
    Notification onDisplayFailed;
    Notification onClicked;
    Notification onRewarded;  ///< Before `onHidden`, when it was watched to the end.
    Notification onRevenuePaid;
    Notification onHidden;

    /// A load that fails is kept in mind, and filled as soon as there are ads again.
    void load(const std::string& unitId);
    bool isReady(const std::string& unitId) const;
    void show(const std::string& unitId);

private:
    AdInfo infoOf(const std::string& unitId) const;
    void display(const AdInfo& ad);
    void countDown(const AdInfo& ad);
    void close(const AdInfo& ad, bool watched);

    const AdOutcome& outcome;
    bool rewards;
    std::set<std::string> loadedUnits;
    Ref<ui::Panel> placeholder;  ///< While an ad shows.
};

}  // namespace ironlane
