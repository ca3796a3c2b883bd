/*
 * Plays placeholder ads and reports each step through the notifications. A unit has to be loaded
 * before it is shown, and each show uses that load up. From `show`, control passes through the
 * service loop to `display`, which suspends the engine, and ends in `close`, reached by the
 * countdown or the skip button.
 */
#include "platform/sdk/full_screen_ads.h"

#include <cmath>

#include "platform/scene/engine.h"
#include "platform/sdk/service_loop.h"
#include "platform/sdk/system_panel.h"
#include "platform/ui/screen.h"

namespace ironlane {
namespace {

constexpr float skippedAfter = 1;  ///< Seconds, with `AdOutcome::Skip`.

}  // namespace

void FullScreenAds::load(const std::string& unitId) {
    const auto answer = [this, unitId] {
        loadedUnits.insert(unitId);
        (isReady(unitId) ? onLoaded : onLoadFailed)(infoOf(unitId));
    };
    serviceLoop().after(0, {this, answer});
}

bool FullScreenAds::isReady(const std::string& unitId) const {
    return outcome != AdOutcome::None && loadedUnits.contains(unitId);
}

void FullScreenAds::show(const std::string& unitId) {
    // Settled before the load is erased and before the loop runs, so a later change of `outcome`
    // no longer decides whether this ad is displayed.
    const bool playable = isReady(unitId) && outcome != AdOutcome::Fail;
    loadedUnits.erase(unitId);
    serviceLoop().after(
        0, {this, [this, playable, ad = infoOf(unitId)] { playable ? display(ad) : onDisplayFailed(ad); }});
}

AdInfo FullScreenAds::infoOf(const std::string& unitId) const {
    return {"placeholder", unitId, rewards ? "rewarded" : "interstitial", revenue};
}

void FullScreenAds::display(const AdInfo& ad) {
    // One ad at a time, of whichever format.
    ui::Panel* view = Engine::isSuspended() ? nullptr : createSystemPanel("PlaceholderAd");
    // Also reached when the engine is suspended for another reason. The load is spent all the
    // same.
    if (!view) return onDisplayFailed(ad);
    placeholder = view;
    ui::screen().showModal(*view);
    if (auto* rewarded = view->controller("rewards")) rewarded->setFlag(rewards);
    if (auto* skip = view->child("skipBtn")) skip->onClick.set({this, [this, ad] { close(ad, false); }});
    if (auto* poster = view->child("poster")) poster->onClick.set({this, [this, ad] { onClicked(ad); }});
    countDown(ad);
    Engine::setSuspended(true);
    onDisplayed(ad);
    // Paid on display, so an ad that is skipped afterwards has paid too.
    onRevenuePaid(ad);
}

void FullScreenAds::countDown(const AdInfo& ad) {
    const auto showTime = [view = placeholder](float progress) {
        // Seconds are rounded up and held at 1 or more: at progress 0.5 of 3 seconds, 1.5 shows as
        // 2, and at progress 1 the text stays at 1.
        if (auto* bar = view->child("bar")) bar->setFillAmount(progress);
        if (auto* seconds = view->child("secondsTxt"))
            seconds->setText(std::to_string(std::max(std::lround(std::ceil(length * (1 - progress))), 1L)));
    };
    showTime(0);
    ui::Motion::start(*placeholder, length, showTime).setEase(Ease::Linear);
    const bool watched = outcome != AdOutcome::Skip;
    // With `Skip`, the ad closes after 1 second instead of 3 and counts as unwatched, so it earns
    // no reward.
    serviceLoop().after(watched ? length : skippedAfter,
                        {placeholder.get(), [this, ad, watched] { close(ad, watched); }});
}

void FullScreenAds::close(const AdInfo& ad, bool watched) {
    // The engine resumes before the handlers run, so they find the game no longer suspended.
    placeholder->destroyNow();
    Engine::setSuspended(false);
    if (watched && rewards) onRewarded(ad);
    onHidden(ad);
}

}  // namespace ironlane
