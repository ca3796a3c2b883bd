#pragma once

#include "screens/bound_window.h"

namespace ironlane {

/// A window that its `closeBtn` and the system back key close.
template <const PackageComNamePair& resource, class Binding>
class ClosableWindow : public BoundWindow<resource, Binding> {
public:
    void back() { this->CloseSelf(); }

    void OnInit() override {
        BoundWindow<resource, Binding>::OnInit();
        this->uis.closeBtn->onClick.set({this, &ClosableWindow::back});
    }

    void OnSystemBackKey() override { back(); }
};

/// One that a touch on its dimming mask closes too, once it has opened.
template <const PackageComNamePair& resource, class Binding>
class DismissibleWindow : public ClosableWindow<resource, Binding> {
public:
    void OnOpenAnimationCmp() override {
        if (this->bgMask) this->bgMask->onClick.set({this, &DismissibleWindow::back});
    }
};

}  // namespace ironlane
