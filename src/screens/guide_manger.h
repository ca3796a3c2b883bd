#pragma once

#include "framework/singleton.h"
#include "platform/ui/widget.h"

namespace ironlane {

/// Points the player, once for each step, at a button that matters.
class GuideManger final : public SingletonBase<GuideManger> {
public:
    /// False when the step is already done. An empty step is never refused.
    bool OpenGuide(ui::Widget* targetObj, const std::string& step);
    /// By a path such as "MainWindow/CarsPage/baoyangBtn"; nothing happens when it leads nowhere.
    void OpenGuide(std::string_view targetPath, const std::string& step);
    void CloseGuide();
};

}  // namespace ironlane
