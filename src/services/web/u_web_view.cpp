/*
 * Owns a scene object with a web view and keeps the page over a rectangle, passed on as pixel
 * margins. The rectangle is either fixed or taken from a UI element, whose bounds event then
 * drives each update. The view may be gone before this object is, so the methods that use it after
 * construction test for it first.
 */
#include "services/web/u_web_view.h"

#include <cmath>
#include <utility>

#include "platform/device/device.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/web_view.h"
#include "platform/ui/screen.h"

namespace ironlane {

UWebView::UWebView(const std::string& useragent, bool transparent) {
    auto& holder = SceneObject::create("WebView");
    holder.keepAcrossScenes();
    webview = holder.addComponent<WebView>();
    webview->initialize({.message = {this, &UWebView::OnCall},
                         .error = {this, &UWebView::OnError},
                         .statusError = {this, &UWebView::OnError},
                         .started = {this, &UWebView::OnStart},
                         .loaded = {this, &UWebView::OnLoaded}},
                        transparent, useragent);
    // The page has no margins until a SetMargins call places it.
    webview->setMargins({});
    webview->setVisible(true);
}

UWebView::~UWebView() {
    // Names the class because an override in a derived class is out of reach once this destructor
    // runs.
    UWebView::Dispose(false);
}

void UWebView::SetMargins(ui::Widget* element) {
    // Lets go of the former element first, so that only one can move the page. With null the work
    // ends after this, and the page keeps its last margins.
    ClearMargins();
    attach = element;
    if (!attach) return;
    attach->onBoundsChanged.add({this, &UWebView::followAttached});
    // The event tells only of later changes, so the first placement is made directly.
    followAttached();
}

void UWebView::SetMargins(int left, int top, int right, int bottom) {
    ClearMargins();
    if (webview) webview->setMargins({left, top, right, bottom});
}

void UWebView::ClearMargins() {
    // The handler is built again from the same object and method, so that it matches the one that
    // was added.
    if (attach) attach->onBoundsChanged.remove({this, &UWebView::followAttached});
    attach = nullptr;
}

void UWebView::followAttached() {
    UpdateMargins(*attach);
}

void UWebView::UpdateMargins(const ui::Widget& element) {
    if (!webview) return;
    const auto pixelOf = [&](Vector2 point) {
        return glm::ivec2(glm::round(ui::screen().rootToPixel(element.localToRoot(point))));
    };
    const glm::ivec2 topLeft = pixelOf({});
    const glm::ivec2 bottomRight = pixelOf(element.actualSize());
    // Right and bottom count inward from the far edges: on a screen 1080 pixels wide, an element
    // from x 100 to x 900 gives a left margin of 100 and a right one of 180.
    webview->setMargins(
        {topLeft.x, topLeft.y, device().screenWidth - bottomRight.x, device().screenHeight - bottomRight.y});
}

void UWebView::Load(const std::string& url) {
    if (webview) webview->load(url);
}

float UWebView::GetProgress() const {
    // A progress of 45 percent gives 0.45; without a view the result is 0.
    return webview ? static_cast<float>(webview->progressPercent()) / 100 : 0;
}

bool UWebView::CanGoBack() const {
    return webview && webview->canGoBack();
}

bool UWebView::CanGoForward() const {
    return webview && webview->canGoForward();
}

void UWebView::GoBack() {
    if (CanGoBack()) webview->goBack();
}

void UWebView::GoForward() {
    if (CanGoForward()) webview->goForward();
}

void UWebView::Dispose(bool disposing) {
    // The flag is set even when the view is already gone. After an explicit Dispose, the
    // destructor's call therefore returns here.
    if (std::exchange(disposed, true) || !webview) return;
    // A destructor may run between frames, when no callback may.
    disposing ? webview->object().destroyNow() : webview->object().destroy();
}

}  // namespace ironlane
