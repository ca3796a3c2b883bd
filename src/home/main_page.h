#pragma once

#include "platform/scene/object.h"

namespace ironlane {

/// One of the main window's three pages. The window makes it with its binding, calls these, and destroys it.
class MainPage : public Object {
public:
    virtual void OnInit() = 0;
    /// The page was selected, or the window was shown with it.
    virtual void OnShow() = 0;
    /// Another page was selected. Hiding the window doesn't call this.
    virtual void OnHide() = 0;
    virtual void OnClose() {}
};

}  // namespace ironlane
