#pragma once

#include <string>

#include "platform/scene/object.h"

namespace ironlane {

class WebView;
namespace ui {
class Widget;
}

/// A web page over the rectangle of a UI element. Keep it as a `std::unique_ptr`; its destructor disposes it.
class UWebView : public Object {
public:
    explicit UWebView(const std::string& useragent = {}, bool transparent = false);
    /// A template, so that a string literal is never taken for the flag.
    explicit UWebView(std::same_as<bool> auto transparent) : UWebView(std::string(), transparent) {}
    ~UWebView() override;

    /// Covers the element, and follows it as it moves; null only lets go of the former one.
    void SetMargins(ui::Widget* element);
    /// Pixels from the screen's edges.
    void SetMargins(int left, int top, int right, int bottom);
    void ClearMargins();
    void UpdateMargins(const ui::Widget& element);

    void Load(const std::string& url);
    /// From 0 to 1.
    float GetProgress() const;
    bool CanGoBack() const;
    bool CanGoForward() const;
    void GoBack();
    void GoForward();

    virtual void Dispose() { Dispose(true); }

protected:
    virtual void Dispose(bool disposing);
    virtual void OnCall(const std::string& /*msg*/) {}
    virtual void OnError(const std::string& /*msg*/) {}
    virtual void OnStart(const std::string& /*msg*/) {}
    virtual void OnLoaded(const std::string& /*msg*/) {}

private:
    void followAttached();

    Ref<WebView> webview;
    Ref<ui::Widget> attach;  ///< The element that it follows.
    bool disposed = false;
};

}  // namespace ironlane
