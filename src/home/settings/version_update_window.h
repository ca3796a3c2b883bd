#pragma once

#include "screens/bindings/main_version_update_window_collect.h"
#include "screens/bound_window.h"

namespace ironlane {

/// Tells of a newer version, and offers its store page.
class VersionUpdateWindow final
    : public BoundWindow<WinResConfig::VersionUpdateWindow, MainVersionUpdateWindowCollect> {
public:
    void Ok();
    void Back() { CloseSelf(); }

    void OnInit() override;
};

}  // namespace ironlane
