/*
 * Checks that the rating flow closes its loading window in time, and that a web view places
 * itself, loads pages, keeps a history and cleans up. The rating tests run in simulated time
 * alone. Pages are loaded from a local server on another thread, so those tests wait in real time
 * until the progress reaches 1.
 */
#include "platform/device/device.h"
#include "platform/scene/scene_graph.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/sdk/store_review.h"
#include "platform/sdk/web_view.h"
#include "platform/ui/paths.h"
#include "platform/ui/screen.h"
#include "services/services_test.h"
#include "services/store/rate_manager.h"
#include "services/web/u_web_view.h"
#include "support/loopback_server.h"

namespace ironlane {
namespace {

constexpr std::string_view loadingWindow = "FullScreenLoadingWindow";

using RatingTest = ServicesTest;

TEST_F(RatingTest, TheLoadingWindowClosesHoweverTheReviewGoes) {
    UIManager::Singleton().ReqisterWindowType<BlankWindow<loadingWindow>>("Main");
    // A review takes two steps, so steps of 1 second close the window after 2. A failed request
    // ends it after the first step, and steps of 1000 seconds leave it to the time limit of 7.
    const struct {
        int requestError;
        float stepSeconds;
        float closesAfter;
    } cases[]{{StoreReview::noError, 1, 2}, {-100, 1, 1}, {StoreReview::noError, 1000, 7}};
    for (const auto& [requestError, stepSeconds, closesAfter] : cases) {
        global<StoreReview>().requestError = requestError;
        global<StoreReview>().stepSeconds = stepSeconds;
        RateManager::Singleton().Rate();
        // The window is checked 0.2 seconds before and after the expected moment.
        runSeconds(closesAfter - 0.2f);
        EXPECT_TRUE(UIManager::Singleton().IsOpen(loadingWindow)) << closesAfter;
        runSeconds(0.4f);
        EXPECT_FALSE(UIManager::Singleton().IsOpen(loadingWindow)) << closesAfter;
        // Longer than the time limit, so a timer left from this case can't close the next one's
        // window.
        runSeconds(8);
    }
}

class WebViewTest : public ServicesTest {
protected:
    struct RecordingView final : UWebView {
        using UWebView::UWebView;
        void OnError(const std::string& msg) override { errors.push_back(msg); }

        std::vector<std::string> errors;
    };

    // Null when no platform view exists.
    static WebView* platformView() { return global<SceneGraph>().find<WebView>(); }
    // Finds the page by its path in the overlay, so it suits tests with a single view open.
    static std::string shownText(const UWebView& view) {
        runUntilReal([&] { return view.GetProgress() == 1; });
        return ui::findByPath(ui::screen().overlay(), "WebPage/bodyTxt")->text();
    }
};

TEST_F(WebViewTest, ItFollowsItsElementAndLeavesNothingBehind) {
    device().fitWindow(1080, 1920);
    runFrames(1);
    auto& element = make<ui::Panel>();
    ui::screen().root().addChild(element);
    element.setSize(ui::screen().pixelToRoot({300, 200}));
    auto view = std::make_unique<UWebView>();
    view->SetMargins(&element);
    element.setPosition(ui::screen().pixelToRoot({100, 50}));
    // Margins are distances from the window's edges in pixels: right is 1080 - 100 - 300 = 680,
    // bottom 1920 - 50 - 200 = 1670. The element moved after SetMargins, so the view has followed
    // it.
    EXPECT_EQ(platformView()->margins(), (WebView::Margins{100, 50, 680, 1670}));

    // Fixed margins end the tie to the element, and moving it no longer matters.
    view->SetMargins(1, 2, 3, 4);
    element.setX(0);
    EXPECT_EQ(platformView()->margins(), (WebView::Margins{1, 2, 3, 4}));

    view.reset();
    runFrames(1);
    EXPECT_EQ(platformView(), nullptr);
    EXPECT_EQ(ui::screen().overlay().childCount(), 0);
}

TEST_F(WebViewTest, ItShowsPagesAndKeepsAHistory) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        // The page repeats the request's head, which lets the test read the user agent that was
        // sent.
        return LoopbackServer::Response{"<p>" + request.head, request.path == "/gone" ? 410 : 200};
    });
    RecordingView view("tester/1");
    view.Load(sdkSettings().privacyPolicyUrl);
    EXPECT_THAT(shownText(view), testing::StartsWith("Ironlane"));
    EXPECT_FALSE(view.CanGoBack());
    view.Load(server.url());
    EXPECT_THAT(shownText(view), testing::HasSubstr("User-Agent: tester/1"));
    view.GoBack();
    EXPECT_THAT(shownText(view), testing::StartsWith("Ironlane"));
    EXPECT_TRUE(view.CanGoForward());

    // Loaded while a forward page exists. Even a failed load drops that page, and it leaves an
    // empty text and one error.
    view.Load(server.url("/gone"));
    EXPECT_EQ(shownText(view), "");
    EXPECT_THAT(view.errors, testing::ElementsAre(testing::HasSubstr("410")));
    EXPECT_FALSE(view.CanGoForward());

    static_cast<UWebView&>(view).Dispose();
    // A disposed view can still be asked, and it answers as if nothing had been loaded.
    EXPECT_FALSE(view.CanGoBack());
    EXPECT_EQ(view.GetProgress(), 0);
}

}  // namespace
}  // namespace ironlane
