#pragma once

#include "framework/ui/ui_layer.h"
#include "platform/ui/graph.h"
#include "platform/ui/panel.h"

namespace ironlane {

/// Base of every screen and dialog. Its layout chooses the animations: the transitions "openAni" and "closeAni", or a
/// child "AutoFadeInAnimation" whose data is the alpha of a dimming mask.
class BaseWindow : public ui::Panel {
public:
    struct FadeSettings {
        float fadeAnimOpenTime = 0.2f;  ///< Seconds in which the mask comes.
        Color fadeWinBGMaskColor = Colors::black;
        float fadeWinBGMaskAlphaScale = 1;
        float fadeAnimCloseTime = 0.3f;  ///< Seconds in which the window folds out.
    };
    /// Shared by all windows.
    static FadeSettings& fadeSettings();

    /// `name` is the window's class name, by which the manager knows it.
    explicit BaseWindow(std::string name);

    Ref<ui::Graph> bgMask;            ///< The dimming mask, when the layout asks for one.
    bool bringToFontOnClick;          ///< A touch anywhere on it brings it to the front of its layer.
    bool isOpenAnimationCmp = false;  ///< The open animation has finished.
    /// While it closes, a touch on it reaches neither its buttons nor what lies behind it: a run waiting behind the
    /// window would otherwise start from a tap that the player aimed at a button that is just going.
    bool holdsTouchesWhileClosing = false;

    bool IsClose() const { return isClose; }
    bool IsHide() const { return isHide; }
    bool IsShow() const { return !isHide && !isClose; }
    bool isShowing() const { return parent() != nullptr; }
    bool isTop() const;
    UILayer layer() const { return _layer; }

    ui::Panel* contentPane() const { return _contentPane; }
    /// Disposes the former content; the new one takes the window's name and fills the screen.
    void setContentPane(ui::Panel* content);

    /// Runs `OnInit` unless it has run.
    void Init();
    void SetRoot(ui::Panel* root, UILayer layer);
    void BringToFront();
    void Show();
    /// With `close` it stays visible for its close animation.
    void Hide(bool close);
    /// The manager's step; a window closes itself with `CloseSelf`.
    void Close();
    /// Has the manager close this window.
    void CloseSelf();
    /// With `restraint` it stays centred when its parent changes size.
    void CenterOn(const ui::Widget& root, bool restraint);
    /// A touch-begin handler that lets the finger drag the window.
    void StartDrag();

    virtual void OpenAnimationCmp();
    virtual void SetText(const std::string& /*lang*/) {}
    /// True for a window that calls `OpenAnimationCmp` itself.
    virtual bool HaveOpenAnimation() const { return false; }
    virtual bool IsOpenAnimationCmp() const { return true; }
    virtual void OnInit() {}
    virtual void OnShown() {}
    /// Also at the start of a close.
    virtual void OnHide() {}
    virtual void OnOpenAnimationCmp() {}
    virtual void OnClose() {}
    virtual void OnSystemBackKey() {}
    /// Another window was hidden or closed and left this one on top.
    virtual void OnBecomeTop() {}
    virtual void HandleMessage(int /*msgId*/, const std::any& /*para*/) {}

private:
    void onAddedToScreen() override { Init(); }
    void playOpenAnimation();
    void foldIn();
    void showMask(float strength);
    void foldOut();
    void finishClose();

    bool isClose = false;
    bool isHide = false;
    UILayer _layer = UILayer::Bottom;
    Ref<ui::Panel> layerObj;
    Ref<ui::Panel> _contentPane;
    bool _inited = false;
    Ref<ui::Motion> folding;
};

}  // namespace ironlane
