#pragma once

#include "framework/names/windows.h"
#include "framework/ui/ui_manager.h"

namespace ironlane {

/// A window whose content comes from its `WinResConfig` entry and is reached through the binding `uis`.
///
///     class PauseWindow final : public BoundWindow<WinResConfig::PauseWindow, MainPauseWindowCollect> {
///         void OnInit() override {
///             BoundWindow::OnInit();
///             uis.closeBtn->onClick.set({this, &PauseWindow::CloseSelf});
///         }
///     };
template <const PackageComNamePair& resource, class Binding>
class BoundWindow : public BaseWindow {
public:
    static constexpr const PackageComNamePair& content = resource;
    static constexpr std::string_view className = resource.name;

    BoundWindow() : BaseWindow(std::string(className)) {}

    Binding uis;

    void SetText(const std::string& lang) override { uis.SetText(lang); }

    void OnInit() override {
        UIManager& manager = UIManager::Singleton();
        setContentPane(manager.CreateUIPage(resource.package, resource.name, true));
        if (!contentPane()) return;
        uis = Binding(*contentPane());
        SetText(manager.curLanguage);
    }
};

}  // namespace ironlane
