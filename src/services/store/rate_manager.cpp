/*
 * Runs the store's review as a coroutine under a loading window, with a timer that ends both after
 * 7 seconds. RateManager makes a fresh rater for each request. Finished, failed and overdue
 * reviews all end through Stop.
 */
#include "services/store/rate_manager.h"
#include "framework/names/windows.h"

#include "framework/coroutine_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/scene/tween.h"
#include "platform/sdk/store_review.h"

namespace ironlane {
namespace {

constexpr float timeLimit = 7;
constexpr std::string_view loadingWindow = WinResConfig::FullScreenLoadingWindow.name;

}  // namespace

void RateInAppReview::Rate() {
    Stop();
    coId = CoroutineManager::Singleton().AddCoroutine(review());
    // Unscaled, so that the limit also runs out while the game's time is slowed or stopped.
    Tweens::delayedCall(*this, timeLimit, {this, &RateInAppReview::Stop}).setUnscaled();
}

void RateInAppReview::Stop() {
    // The id is cleared on the first Stop, so the timer's call after a finished review returns
    // here and does not close a loading window opened since by other code.
    if (coId == -1) return;
    CoroutineManager::Singleton().RemoveCoroutine(std::exchange(coId, -1));
    UIManager::Singleton().Close(loadingWindow);
}

Task RateInAppReview::review() {
    UIManager::Singleton().Open(loadingWindow, UILayer::Loading);
    const StoreReview::Pending request = global<StoreReview>().requestFlow();
    while (!request->isDone) co_await Wait::nextFrame();
    if (request->error != StoreReview::noError) {
        Log::info("requestFlowOperation:{0}", request->error);
    } else {
        const StoreReview::Pending launch = global<StoreReview>().launchFlow(*request);
        while (!launch->isDone) co_await Wait::nextFrame();
        if (launch->error == StoreReview::noError) Log::info("open review over !");
    }
    Stop();
}

// A former rater is destroyed after 14 seconds, twice the 7 that its own review may last.
void RateManager::Init() {
    // The former rater may be in the middle of its review.
    if (rateObj) Tweens::destroyAfter(*rateObj, 2 * timeLimit);
    rateObj = make<RateInAppReview>();
}

void RateManager::Rate() {
    Init();
    rateObj->Rate();
}

}  // namespace ironlane
