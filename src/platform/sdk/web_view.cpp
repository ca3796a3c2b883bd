/*
 * Shows pages as plain text in a UI panel and keeps a history like a browser's. Loading and going
 * back or forward all lead to visit, which starts the request; the update then polls it and ends
 * in finish or fail, which fill the panel and notify the game. Without a panel, loading and
 * notifications still work.
 */
#include "platform/sdk/web_view.h"

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/sdk/page_text.h"
#include "platform/sdk/system_panel.h"
#include "platform/ui/screen.h"
#include "platform/ui/settings.h"

namespace ironlane {
namespace {

constexpr std::string_view assetScheme = "asset:";
constexpr int timeout = 20;
constexpr std::size_t longestText = 6000;  ///< Bytes; more would outgrow the texture that a text is drawn from.

std::string shortened(std::string text) {
    if (text.size() <= longestText) return text;
    // The cut falls at the last blank up to the limit, so no word is split.
    const std::size_t space = text.find_last_of(" \n", longestText);
    // With no blank the cut may land inside a UTF-8 character, so it moves back to that
    // character's first byte. If three bytes start at 5999, byte 6000 is a continuation, and the
    // cut becomes 5999.
    std::size_t end = space == text.npos ? longestText : space;
    while (end > 0 && (text[end] & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "…";
}

/// A translation lies beside its page, as "privacy.html.fr".
std::optional<std::string> readPage(const std::string& asset) {
    auto translation = Assets::read(asset + '.' + ui::settings().locale);
    return translation ? translation : Assets::read(asset);
}

}  // namespace

void WebView::initialize(Notifications notifications, bool transparent, std::string userAgent) {
    notify = std::move(notifications);
    agent = std::move(userAgent);
    page = createSystemPanel("WebPage");
    if (!page) return;
    if (auto* paper = page->child("paper")) paper->setVisible(!transparent);
    page->setVisible(false);
    ui::screen().overlay().insertChild(*page, 0);
}

void WebView::setMargins(const Margins& margins) {
    edges = margins;
    if (!page) return;
    const Vector2 corner(edges.left, edges.top);
    // On a screen of 1080 by 1920 with margins of 100 at the top and 200 at the bottom, the
    // corners are (0, 100) and (1080, 1720), which leaves 1080 by 1620 pixels.
    const Vector2 farCorner(device().screenWidth - edges.right, device().screenHeight - edges.bottom);
    page->setSize(ui::screen().pixelToRoot(farCorner - corner));
    page->setPosition(ui::screen().pixelToRoot(corner));
}

void WebView::setVisible(bool visible) {
    if (page) page->setVisible(visible);
}

void WebView::load(const std::string& url) {
    // A new address drops the entries ahead: with A, B, C and position 1, loading D leaves A, D.
    history.resize(position);
    history.push_back(url);
    visit(history.size());
}

int WebView::progressPercent() const {
    if (!loading) return history.empty() ? 0 : 100;
    // An asset page has no request and stays at 0 until the next update.
    return request ? static_cast<int>(request->progress() * 100) : 0;
}

void WebView::visit(std::size_t entry) {
    // A copy, since the started handler may call load, which can move the history's strings.
    const std::string url = history.at(entry - 1);
    position = entry;
    loading = true;
    request.reset();
    if (!url.starts_with(assetScheme)) request.emplace(HttpRequest::get(url, timeout)).setUserAgent(agent);
    show("loading", {});
    notify.started(url);
}

void WebView::onUpdate() {
    // An asset page has nothing to poll, so it completes in the first update after visit.
    if (!loading || (request && !request->poll())) return;
    // Cleared before the handlers run, so that a load started by one of them isn't cancelled here.
    loading = false;
    if (!request) {
        const auto html = readPage(history[position - 1].substr(assetScheme.size()));
        return html ? finish(*html) : fail(notify.error, "no such page");
    }
    if (request->error().empty()) return finish(request->body());
    // Status 0 means that no answer came from the server.
    fail(request->status() == 0 ? notify.error : notify.statusError, request->error());
}

void WebView::finish(const std::string& html) {
    show("loaded", PageText::fromHtml(html));
    notify.loaded(std::string(history[position - 1]));
}

// The reason is taken by value because the handler may start another load, which destroys the
// request it came from.
void WebView::fail(const Handler<const std::string&>& notification, std::string reason) {
    show("failed", {});
    notification(reason);
}

void WebView::show(std::string_view state, const PageText& text) {
    if (!page) return;
    if (auto* pages = page->controller("state")) pages->setPage(state);
    if (auto* title = page->child("titleTxt")) title->setText(shortened(text.title));
    if (auto* body = page->child("bodyTxt")) body->setText(shortened(text.body));
    // The sheet may still be scrolled down from the page before.
    if (auto* sheet = page->child<ui::Panel>("sheet"); sheet && sheet->scroller()) sheet->scroller()->scrollTo(0);
}

void WebView::onDestroy() {
    if (page) page->destroyNow();
}

}  // namespace ironlane
