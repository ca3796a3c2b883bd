/*
 * Carries a window through opening, hiding and closing, with its animations and the mask behind
 * it. `SetRoot` has to supply a layer before `Show`, which runs `OnShown` and then one way of
 * opening that leads to `OpenAnimationCmp`. `Close` runs `OnClose`, plays the matching close
 * animation and ends in `finishClose`, which destroys the window. A transition in the content
 * takes precedence over the built-in fold, which a marker child turns on.
 */
#include "framework/ui/base_window.h"

#include <utility>

#include "framework/event_dispatcher.h"
#include "framework/ui/ui_manager.h"
#include "platform/math/parse_number.h"
#include "platform/ui/screen.h"
#include "platform/ui/settings.h"

namespace ironlane {
namespace {

// A child of the content with this name asks for the fold animation, and its data holds the mask's
// strength as text.
constexpr std::string_view foldMarker = "AutoFadeInAnimation";
constexpr std::string_view maskName = "__bgmask__";

constexpr float foldTime = 0.5f;
constexpr float foldStartY = -150;
constexpr float foldStartTilt = 40;  ///< Degrees.
constexpr float foldOutTurn = -180;  ///< Degrees.
// A strength must exceed this for a mask to appear, so a marker without a number, which reads as
// 0, gets none.
constexpr float faintestMask = 0.001f;
// Masks reach beyond the top and the bottom of the screen.
constexpr float maskTop = -300;
// Half of it makes up for the start above the screen: at a height of 1000 the mask runs from -300
// to 1300.
constexpr float maskExtraHeight = 600;
constexpr float fullMaskExtraHeight = 700;

/// 0 unless the data is a text that reads as a number.
float numberIn(const std::any& data) {
    const auto* text = unbox<std::string>(data);
    return text ? parseNumber<float>(*text).value_or(0) : 0;
}

}  // namespace

BaseWindow::FadeSettings& BaseWindow::fadeSettings() {
    return global<FadeSettings>();
}

BaseWindow::BaseWindow(std::string name) : bringToFontOnClick(ui::settings().raiseWindowOnTouch) {
    setName(std::move(name));
    onTouchCapture.add({this, [this] {
                            if (bringToFontOnClick) BringToFront();
                        }});
}

bool BaseWindow::isTop() const {
    // The last child is the top one. A window without a parent is never on top.
    return parent() && parent()->indexOf(*this) == parent()->childCount() - 1;
}

void BaseWindow::setContentPane(ui::Panel* content) {
    // Without this, setting the same pane again would destroy it and then go on using it.
    if (content == _contentPane) return;
    if (_contentPane) _contentPane->destroyNow();
    _contentPane = content;
    if (!content) return;
    content->setName(name());
    content->fillParent();
    fillParent();
    addChild(*content);
}

void BaseWindow::Init() {
    // The flag is set before `OnInit` runs, so a call from inside it returns here too.
    if (std::exchange(_inited, true)) return;
    isOpenAnimationCmp = false;
    OnInit();
}

void BaseWindow::SetRoot(ui::Panel* root, UILayer layer) {
    layerObj = root;
    _layer = layer;
    if (root && parent() != root) root->addChild(*this);
}

void BaseWindow::BringToFront() {
    if (parent()) parent()->setChildIndex(*this, parent()->childCount());
}

void BaseWindow::Show() {
    if (!layerObj) return Log::error("win root is null..");
    setVisible(true);
    setTouchable(true);
    // Reset before `OnShown`, so that a close from in there can still be seen afterwards.
    isClose = isHide = false;
    OnShown();
    // OnShown may have closed it: an open animation would then play over its close and raise 1004 for it.
    if (!isClose) playOpenAnimation();
}

void BaseWindow::Hide(bool close) {
    isClose = false;
    isHide = true;
    const bool holdsTouches = close && holdsTouchesWhileClosing;
    setTouchable(holdsTouches);
    // The window itself takes the touches while the content ignores them, so nothing beneath the
    // window and no button in it reacts during the close.
    if (holdsTouches) {
        setOpaque(true);
        if (_contentPane) _contentPane->setTouchable(false);
    }
    // When closing, the window stays visible for its animation; a plain hide takes it off the
    // screen.
    setVisible(close);
    OnHide();
}

void BaseWindow::OpenAnimationCmp() {
    isOpenAnimationCmp = true;
    EventDispatcher::Singleton().DispatchEvent(EventID::WindowOpenAnimationCmp, name());
    // A listener to 1004 may have closed it at once: a window that is gone must not hook its mask's back action.
    if (!isDestroyed()) OnOpenAnimationCmp();
}

void BaseWindow::playOpenAnimation() {
    isOpenAnimationCmp = false;
    ui::Widget* marker = _contentPane ? _contentPane->child(foldMarker) : nullptr;
    if (marker) marker->setTouchable(false);
    if (ui::Transition* opening = _contentPane ? _contentPane->transition("openAni") : nullptr)
        return opening->play({this, &BaseWindow::OpenAnimationCmp});
    if (marker) {
        foldIn();
        if (const float strength = numberIn(marker->data); strength > faintestMask) showMask(strength);
        return;
    }
    if (_contentPane) _contentPane->setPosition({});
    // Completion is not reported here in this case; `OpenAnimationCmp` has to be called by whoever
    // plays that animation.
    if (HaveOpenAnimation()) return;
    OpenAnimationCmp();
    if (ui::Widget* fullMask = _contentPane ? _contentPane->child("fullMask") : nullptr)
        fullMask->setPlacing(1, {{maskTop}, 0, {fullMaskExtraHeight, 1}});
}

void BaseWindow::foldIn() {
    const auto pose = [this](float progress) {
        // The content may be taken away while the motion still runs.
        if (!_contentPane) return;
        // Both values run out together: progress 0 gives -150 and 40 degrees, 0.5 gives -75 and
        // 20, and 1 gives the resting pose.
        _contentPane->setPosition({0, foldStartY * (1 - progress)});
        _contentPane->setTilt(Vector2(foldStartTilt * (1 - progress)));
    };
    _contentPane->setPivot(Vector2(0.5f));
    // Takes up the starting pose immediately, rather than at the motion's first step.
    pose(0);
    // If the window is shown again during a fold, two motions would otherwise move the same
    // content.
    if (folding) folding->cancel();
    folding = ui::Motion::start(*this, foldTime, pose)
                  .setEase(Ease::OutBounce)
                  .onComplete({this, &BaseWindow::OpenAnimationCmp});
}

void BaseWindow::showMask(float strength) {
    // The mask is made once and reused by later shows. Index 0 puts it behind the content.
    if (!bgMask) {
        bgMask = make<ui::Graph>();
        bgMask->setName(std::string(maskName));
        insertChild(*bgMask, 0);
    }
    const FadeSettings& fade = fadeSettings();
    _contentPane->setOpaque(false);
    bgMask->setColor({Vector3(fade.fadeWinBGMaskColor), strength * fade.fadeWinBGMaskAlphaScale});
    bgMask->fillParent();
    bgMask->setPlacing(1, {{maskTop}, 0, {maskExtraHeight, 1}});
    // Starts from invisible each time, since a reused mask still has its last alpha.
    bgMask->setAlpha(0);
    bgMask->fadeTo(strength, fade.fadeAnimOpenTime);
}

void BaseWindow::Close() {
    isClose = true;
    OnClose();
    if (ui::Transition* closing = _contentPane ? _contentPane->transition("closeAni") : nullptr)
        return closing->play({this, &BaseWindow::finishClose});
    // Without a transition or a marker there is nothing to wait for, and the window ends at once.
    _contentPane && _contentPane->child(foldMarker) ? foldOut() : finishClose();
}

void BaseWindow::CloseSelf() {
    // A closing window must not take its successor of the same name with it.
    if (UIManager::Singleton().GetWindow(name()) == this) UIManager::Singleton().Close(name());
}

void BaseWindow::foldOut() {
    const float seconds = fadeSettings().fadeAnimCloseTime;
    if (bgMask) bgMask->fadeTo(0, seconds).followTimeScale();
    // The content swings half a turn about its lower left corner, slowly at first.
    _contentPane->setPivot({0, 1});
    _contentPane->rotateTo(foldOutTurn, seconds).setEase(Ease::InQuart).onComplete({this, &BaseWindow::finishClose});
}

void BaseWindow::finishClose() {
    destroyNow();
    // Sent after the destruction, so listeners find the window already gone.
    EventDispatcher::Singleton().DispatchEvent(EventID::WindowCloseAnimationCmp, name());
}

void BaseWindow::CenterOn(const ui::Widget& root, bool restraint) {
    // Truncation keeps the position on whole units: a root 1001 wide and a window 400 wide give
    // 300, not 300.5. With `restraint`, `root` is not used.
    restraint ? centreInParent() : setPosition(trunc((root.size() - size()) * 0.5f));
}

void BaseWindow::StartDrag() {
    ui::screen().startDrag(*this);
}

}  // namespace ironlane
