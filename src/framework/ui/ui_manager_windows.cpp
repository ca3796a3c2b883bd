/*
 * Keeps a table of registered windows and opens, hides, closes and ranks them on one root panel
 * per layer. A window goes from `ReqisterWindowType` through `Open`, which makes it or reuses the
 * live one, to `Hide`, which keeps it, or `Close`, which lets go of it. These steps raise events
 * and may tell the window then in front. The place of a window within its layer is read from the
 * panels themselves, not stored. `Update` sends the delayed top-window event and paints waiting
 * windows ahead.
 */
#include <ranges>
#include <utility>

#include "framework/event_dispatcher.h"
#include "framework/ui/ui_manager.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/ui/screen.h"

namespace ironlane {
namespace {

/// Painting a window ahead ends after so many frames even if its pictures keep changing.
constexpr int mostPreparingFrames = 12;

void raise(int event, const std::string& windowName) {
    EventDispatcher::Singleton().DispatchEvent(event, windowName);
}

/// From back to front.
std::vector<BaseWindow*> showingIn(const ui::Panel* layerRoot) {
    std::vector<BaseWindow*> windows;
    for (int index = 0; layerRoot && index < layerRoot->childCount(); ++index) {
        auto* window = layerRoot->childAt<BaseWindow>(index);
        if (window && window->IsShow()) windows.push_back(window);
    }
    return windows;
}

}  // namespace

const UIManager::WindowInfo* UIManager::findInfo(std::string_view name) const {
    const auto found = std::ranges::find(winInfos, name, &WindowInfo::scptName);
    return found == winInfos.end() ? nullptr : &*found;
}

UIManager::WindowInfo* UIManager::findInfo(std::string_view name) {
    return const_cast<WindowInfo*>(std::as_const(*this).findInfo(name));
}

// A repeated registration replaces the description but keeps the live window, its layer and its
// close flag, so a window that is open at that moment can still be found and closed.
void UIManager::ReqisterWindowType(WindowInfo info) {
    // Must come before the moves below, which take the names out of `info`.
    packageWins[info.packageName].push_back(info.scptName);
    WindowInfo* known = findInfo(info.scptName);
    if (!known) return winInfos.push_back(std::move(info));
    info.ins = known->ins;
    info.layer = known->layer;
    info.isCloseOnCloseAll = known->isCloseOnCloseAll;
    *known = std::move(info);
}

BaseWindow* UIManager::Open(std::string_view name, UILayer layer, bool isCloseOnCloseAll, int /*sortingOrder*/) {
    if (Engine::isQuitting()) return nullptr;
    WindowInfo* info = findInfo(name);
    if (!info) {
        Log::error("窗口类没有注册:{}", name);
        return nullptr;
    }
    info->isCloseOnCloseAll = isCloseOnCloseAll;
    info->layer = layer;
    info->isHideAllHud = false;

    if (BaseWindow* window = GetWindow(name)) {
        // Asked before `SetRoot`, which can move the window to another layer and so change the
        // answer.
        const bool wasTop = GetTopWindow() == name;
        window->SetRoot(GetLayerRoot(layer), layer);
        if (window->IsHide()) {
            window->Show();
        } else if (!wasTop && !info->invalidTopJudge) {
            OnChangeTopWindow(name);
        }
        window->BringToFront();
    } else {
        BaseWindow& made = info->type();
        // Stored before `SetRoot` and `Show`, so code that runs inside them already finds the
        // window by its name.
        info->ins = made;
        made.SetRoot(GetLayerRoot(layer), layer);
        made.BringToFront();
        // Showing a window that closed itself in `OnInit` would bring it back with nobody to close it.
        if (!made.IsClose()) made.Show();
    }
    raise(EventID::WindowOpen, info->scptName);
    if (layer == UILayer::HUD1) raise(EventID::HUD1WindowOpen, info->scptName);
    return info->ins;
}

// The message comes after `Open` has shown the window. A window that closed itself while opening
// doesn't get it, since `SendMessage` goes through `GetWindow`.
void UIManager::OpenWithMsg(std::string_view name, UILayer layer, int msgId, const std::any& para) {
    Open(name, layer);
    SendMessage(name, msgId, para);
}

void UIManager::SendMessage(std::string_view winName, int msgId, const std::any& data) {
    if (BaseWindow* window = GetWindow(winName)) window->HandleMessage(msgId, data);
}

// Leaves `ins` in place, so the window still receives messages and the next `Open` shows it again
// instead of making a new one.
void UIManager::Hide(std::string_view name) {
    if (!IsOpen(name)) return;
    const WindowInfo& info = *findInfo(name);
    BaseWindow& window = *info.ins;
    window.Hide(false);
    announceClose(info, window.layer(), true);
}

void UIManager::Close(std::string_view name, bool notTriggerTopWinEvent) {
    WindowInfo* info = findInfo(name);
    // Empties `ins` first, so a listener that calls `Close` again for this name finds no window
    // and returns.
    BaseWindow* window = info ? std::exchange(info->ins, {}).get() : nullptr;
    if (!window) return;
    if (window->IsShow()) {
        window->Hide(true);
        announceClose(*info, window->layer(), !notTriggerTopWinEvent);
    }
    if (!window->IsClose()) window->Close();
}

// Callers hide the window first, so the search for the top window can find the one beneath it.
void UIManager::announceClose(const WindowInfo& info, UILayer layer, bool tellTopWindow) {
    raise(EventID::WindowClose, info.scptName);
    if (layer == UILayer::HUD1) raise(EventID::HUD1WindowClose, info.scptName);
    if (tellTopWindow && !info.invalidTopJudge) OnChangeTopWindow(info.scptName);
}

void UIManager::CloseAllWindow(bool force) {
    for (const WindowInfo& info : winInfos) {
        // The `true` holds back the top-window call; otherwise windows that this loop is about to
        // close would be told that they are on top.
        if (force || info.isCloseOnCloseAll) Close(info.scptName, true);
    }
}

BaseWindow* UIManager::GetWindow(std::string_view name) const {
    const WindowInfo* info = findInfo(name);
    return info && info->ins && !info->ins->IsClose() ? info->ins.get() : nullptr;
}

bool UIManager::IsOpen(std::string_view name) const {
    const BaseWindow* window = GetWindow(name);
    return window && !window->IsHide();
}

bool UIManager::IsWindowOpenAnimationCmp(std::string_view name) const {
    return IsOpen(name) && GetWindow(name)->isOpenAnimationCmp;
}

// Goes from the front layer to the back. This relies on the values of `UILayer` growing towards
// the front, and starts at `Loading`.
std::string UIManager::GetTopWindow() const {
    for (int layer = static_cast<int>(UILayer::Loading); layer >= 0; --layer) {
        if (std::string name = GetTopWindow(static_cast<UILayer>(layer)); !name.empty()) return name;
    }
    return {};
}

std::string UIManager::GetTopWindow(UILayer layer) const {
    const auto windows = showingIn(GetLayerRoot(layer));
    // Windows without content or marked `invalidTopJudge` are passed over: with A, B and C from
    // back to front and C marked, the answer is B.
    for (const BaseWindow* window : windows | std::views::reverse) {
        const WindowInfo* info = findInfo(window->name());
        if (window->contentPane() && info && !info->invalidTopJudge) return window->name();
    }
    return {};
}

std::string UIManager::GetBackOpenWindow(UILayer layer, int curIndex) const {
    const ui::Panel* root = GetLayerRoot(layer);
    // The child at `curIndex` itself is left out. With three children, a `curIndex` of 3 is
    // allowed and looks at 2, 1 and 0, while 0 finds nothing.
    if (!root || curIndex > root->childCount()) return {};
    for (int index = curIndex - 1; index >= 0; --index) {
        const auto* window = root->childAt<BaseWindow>(index);
        if (window && window->IsShow()) return window->name();
    }
    return {};
}

std::vector<BaseWindow*> UIManager::GetOpenWindows() const {
    std::vector<BaseWindow*> windows;
    for (const auto& [layer, root] : layerRoots) std::ranges::copy(showingIn(root), std::back_inserter(windows));
    return windows;
}

// Counts from 1 at the very back. With A and B showing in one layer and C in a higher one, A gives
// 1 and C gives 3; a window that doesn't exist gives 0.
int UIManager::GetOpenWindowIndexInAllLayer(std::string_view name) const {
    const BaseWindow* window = GetWindow(name);
    if (!window || !window->parent()) return 0;
    const auto depth = [](const BaseWindow* each) { return std::pair(each->layer(), each->parent()->indexOf(*each)); };
    return static_cast<int>(std::ranges::count_if(
        GetOpenWindows(), [&](const BaseWindow* other) { return depth(other) <= depth(window); }));
}

int UIManager::GetOpenWindowIndexInCurLayer(std::string_view name) const {
    const BaseWindow* window = GetWindow(name);
    return window && window->parent() ? window->parent()->indexOf(*window) : -1;
}

void UIManager::SetWindowIndexInCurLayer(std::string_view name, int order) {
    BaseWindow* window = GetWindow(name);
    if (!window || !window->parent()) return;
    order == -1 ? window->BringToFront() : window->parent()->setChildIndex(*window, order);
}

UILayer UIManager::GetWinLayer(std::string_view name) const {
    return GetWindow(name) ? findInfo(name)->layer : UILayer::Bottom;
}

// Also answers for a closed window, with the layer of its last `Open`, where `GetWinLayer` falls
// back to `Bottom`.
UILayer UIManager::GetOpenWindowLayer(std::string_view name) const {
    const WindowInfo* info = findInfo(name);
    return info ? info->layer : UILayer::MainUI;
}

ui::Panel* UIManager::GetLayerRoot(UILayer layer) const {
    const auto found = layerRoots.find(layer);
    return found == layerRoots.end() ? nullptr : found->second.get();
}

bool UIManager::CanOprScene() const {
    return std::ranges::none_of(
        winInfos, [](const WindowInfo& info) { return info.ingoreSceneOprWhenOpen && info.ins && info.ins->IsShow(); });
}

void UIManager::Update() {
    // `ForceUpdateWinEvent` restarts the countdown, so a burst of calls ends in one
    // `TopWindowUpdate`. From a count of 2, the second `Update` after the last call sends it.
    if (haveNewWinEvent > 0 && --haveNewWinEvent == 0) raise(EventID::TopWindowUpdate, GetTopWindow());
    if (toPrepare.empty() || Time::frameCount() < prepareFrom) return;
    Preparing next = std::move(toPrepare.front());
    toPrepare.pop_front();
    const WindowInfo* info = findInfo(next.name);
    // The entry has left the queue by now, so a name whose window already exists is dropped
    // without painting.
    if (!info || GetWindow(next.name)) return;
    ui::Panel* content = CreateUIPage(info->packageName, next.name, false);
    if (!content) return;
    ui::screen().root().addChild(*content);
    content->fillParent();
    const bool whole = ui::screen().prepare(*content);
    content->destroyNow();
    // The rest waits for the next frame.
    if (!whole && ++next.frames < mostPreparingFrames) toPrepare.push_front(std::move(next));
}

void UIManager::Prepare(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) toPrepare.push_back({std::string(name)});
    // Not in the busy frame that asks.
    prepareFrom = Time::frameCount() + 1;
}

void UIManager::OnWinEvent(int /*eid*/, const std::any& /*para*/) {
    ForceUpdateWinEvent();
}

void UIManager::ForceUpdateWinEvent() {
    haveNewWinEvent = ProcessNewWinEventDelayFrameCount;
}

void UIManager::OnKeyDown(Key code) {
    // The exchange runs for every key, so the flag is used up by the next key down, whichever it
    // is.
    if (std::exchange(ingoreFrameSystemBack, false) || code != Key::Escape) return;
    BaseWindow* top = GetWindow(GetTopWindow());
    if (top && top->isOpenAnimationCmp) top->OnSystemBackKey();
}

// Closing a window beneath the top one leads here too, so `OnBecomeTop` can reach a window that
// was on top before.
void UIManager::OnChangeTopWindow(std::string_view triggerWin) {
    const WindowInfo* trigger = findInfo(triggerWin);
    BaseWindow* top = GetWindow(GetTopWindow());
    if (top && top->name() != triggerWin && !(trigger && trigger->invalidTopJudge2)) top->OnBecomeTop();
}

}  // namespace ironlane
