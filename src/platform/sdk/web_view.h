#pragma once

#include <optional>

#include "platform/net/http_request.h"
#include "platform/scene/component.h"
#include "platform/scene/handler.h"

namespace ironlane {

struct PageText;
namespace ui {
class Panel;
}

/// Stands in for an embedded browser: fetches a page and shows its text above the game's UI. It runs no scripts, so it
/// sends no messages. An address is HTTP, HTTPS, or "asset:" and the path of a page that ships with the game.
class WebView final : public Component {
public:
    struct Notifications {
        Handler<const std::string&> message;
        Handler<const std::string&> error;
        Handler<const std::string&> statusError;  ///< The server answered, with an error.
        Handler<const std::string&> started;      ///< With the address.
        Handler<const std::string&> loaded;       ///< With the address.
    };

    /// Pixels from the edges of the screen.
    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool operator==(const Margins&) const = default;
    };

    void initialize(Notifications notifications, bool transparent, std::string userAgent);
    const Margins& margins() const { return edges; }
    void setMargins(const Margins& margins);
    void setVisible(bool visible);

    void load(const std::string& url);
    int progressPercent() const;
    bool canGoBack() const { return position > 1; }
    bool canGoForward() const { return position < history.size(); }
    /// Only when they can.
    void goBack() { visit(position - 1); }
    void goForward() { visit(position + 1); }

private:
    void onUpdate() override;
    void onDestroy() override;
    void visit(std::size_t entry);
    void finish(const std::string& html);
    void fail(const Handler<const std::string&>& notification, std::string reason);
    void show(std::string_view state, const PageText& text);

    Notifications notify;
    std::string agent;
    Margins edges;
    Ref<ui::Panel> page;
    std::vector<std::string> history;
    std::size_t position = 0;  ///< In the history, counted from 1.
    bool loading = false;
    std::optional<HttpRequest> request;
};

}  // namespace ironlane
