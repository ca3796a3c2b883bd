/*
 * Opens the guide window on a widget, in place of a guide that is already open. The target travels
 * with the opening, and the step follows in a second message.
 */
#include "screens/guide_manger.h"

#include "data/archive.h"
#include "screens/guide_window.h"

namespace ironlane {

bool GuideManger::OpenGuide(ui::Widget* targetObj, const std::string& step) {
    if (!step.empty() && Archive::IsGuideStepCmp(step)) return false;
    // Comes after the check, so a refused step leaves the present guide alone.
    CloseGuide();
    UIManager& manager = UIManager::Singleton();
    manager.OpenWithMsg<GuideWindow>(UILayer::Guide, GuideWindow::SetTarget, Ref(targetObj));
    manager.SendMessage(GuideWindow::className, GuideWindow::SetStep, step);
    return true;
}

void GuideManger::OpenGuide(std::string_view targetPath, const std::string& step) {
    if (ui::Widget* target = UIManager::Singleton().GetUIObjectByPath(targetPath)) OpenGuide(target, step);
}

void GuideManger::CloseGuide() {
    UIManager::Singleton().Close<GuideWindow>();
}

}  // namespace ironlane
