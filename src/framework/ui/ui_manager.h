#pragma once

#include <deque>
#include <map>
#include <set>

#include "framework/singleton.h"
#include "framework/ui/base_window.h"
#include "framework/ui/ui_extensions.h"

namespace ironlane {

class AudioClip;
enum class Key;

/// Opens, hides, closes and messages windows by name, knows which is on top, and sets up the UI toolkit.
class UIManager final : public SingletonBase<UIManager> {
public:
    /// What the registry knows of a window class.
    struct WindowInfo {
        BaseWindow& (*type)() = nullptr;  ///< Makes a new instance.
        bool isLua = false;               ///< Always false: every window is a class of the game.
        std::string scptName;             ///< The class name.
        Ref<BaseWindow> ins;              ///< The live instance.
        bool isCloseOnCloseAll = false;
        UILayer layer = UILayer::Bottom;      ///< Where it was last opened.
        bool isHideAllHud = false;            ///< Cleared by `Open`; nothing sets it.
        bool ingoreSceneOprWhenOpen = false;  ///< While it shows, `CanOprScene` is false.
        bool invalidTopJudge = false;         ///< Never counts as the top window.
        bool invalidTopJudge2 = false;        ///< The window that it uncovers is not told.
        std::string packageName;
    };

    std::string curLanguage = "english";        ///< A column name of the language table.
    bool ingoreFrameSystemBack = false;         ///< Swallows the next key.
    int ProcessNewWinEventDelayFrameCount = 1;  ///< Calls of `Update` from a window event to `TopWindowUpdate`.
    static constexpr char pathSegChar = '/';    ///< Between the segments of a UI object path.

    /// Acts once. `registerWindows` fills the registry.
    void Init(const Action& registerWindows = {});
    /// Once a frame, late.
    void Update();
    /// Paints ahead, one a frame, what windows that will soon open need, so that their first frame costs less. Their
    /// content is made and thrown away at once: nothing shows, and the windows' own code does not run.
    void Prepare(std::initializer_list<std::string_view> names);
    static std::string GetDefaultSysLanguage();
    void SetText(const std::string& lang);
    /// Covers the screen above and below that rectangle of pixels.
    void SetSafeArea(Rect rect);

    /// `Window` has its class name in a static `className`.
    template <std::derived_from<BaseWindow> Window>
    void ReqisterWindowType(std::string_view packageName, bool invalidTopJudge = false, bool invalidTopJudge2 = false,
                            bool ingoreSceneOprWhenOpen = false) {
        ReqisterWindowType({.type = []() -> BaseWindow& { return make<Window>(); },
                            .scptName = std::string(Window::className),
                            .ingoreSceneOprWhenOpen = ingoreSceneOprWhenOpen,
                            .invalidTopJudge = invalidTopJudge,
                            .invalidTopJudge2 = invalidTopJudge2,
                            .packageName = std::string(packageName)});
    }
    void ReqisterWindowType(WindowInfo info);
    /// In the order of registration.
    const std::deque<WindowInfo>& windowInfos() const { return winInfos; }

    /// Null for a name that isn't registered.
    BaseWindow* Open(std::string_view name, UILayer layer, bool isCloseOnCloseAll = false, int sortingOrder = 0);
    template <std::derived_from<BaseWindow> Window>
    Window* Open(UILayer layer, bool isCloseOnCloseAll = false, int sortingOrder = 0) {
        return dynamic_cast<Window*>(Open(Window::className, layer, isCloseOnCloseAll, sortingOrder));
    }
    void OpenWithMsg(std::string_view name, UILayer layer, int msgId, const std::any& para = {});
    template <std::derived_from<BaseWindow> Window>
    void OpenWithMsg(UILayer layer, int msgId, const std::any& para = {}) {
        OpenWithMsg(Window::className, layer, msgId, para);
    }
    void SendMessage(std::string_view winName, int msgId, const std::any& data = {});
    void Hide(std::string_view name);
    void Close(std::string_view name, bool notTriggerTopWinEvent = false);
    template <std::derived_from<BaseWindow> Window>
    void Close() {
        Close(Window::className);
    }
    /// Those opened with `isCloseOnCloseAll`; with `force`, all.
    void CloseAllWindow(bool force);

    /// The live instance, shown or hidden, or null.
    BaseWindow* GetWindow(std::string_view name) const;
    bool IsOpen(std::string_view name) const;
    bool IsWindowOpenAnimationCmp(std::string_view name) const;
    /// These three are empty when there is none.
    std::string GetTopWindow() const;
    std::string GetTopWindow(UILayer layer) const;
    std::string GetBackOpenWindow(UILayer layer, int curIndex) const;
    /// The windows that are neither closed nor hidden, from back to front.
    std::vector<BaseWindow*> GetOpenWindows() const;
    int GetOpenWindowCount() const { return static_cast<int>(GetOpenWindows().size()); }
    /// 1 for the rearmost showing window; 0 for one that isn't live.
    int GetOpenWindowIndexInAllLayer(std::string_view name) const;
    int GetOpenWindowIndexInCurLayer(std::string_view name) const;
    /// -1 is the front.
    void SetWindowIndexInCurLayer(std::string_view name, int order);
    UILayer GetWinLayer(std::string_view name) const;
    UILayer GetOpenWindowLayer(std::string_view name) const;
    ui::Panel* GetLayerRoot(UILayer layer) const;
    bool CanOprScene() const;

    void OnWinEvent(int eid, const std::any& para);
    void ForceUpdateWinEvent();
    void OnKeyDown(Key code);
    void OnChangeTopWindow(std::string_view triggerWin);

    void LoadPackage(std::string_view packageName);
    void UnloadPackage(std::string_view packageName);
    void RemovePackage(std::string_view packageName);
    void SetPermanentPackage(std::string_view name);
    void TryUnloadPackageWithWinName(std::string_view winName);
    std::string GetItemUrl(std::string_view pkgName, std::string_view resName) const;
    ui::Widget* CreateObject(std::string_view pkgName, std::string_view resName);
    /// Null when the item is no component. With `resize` it fills whatever it is added to.
    ui::Panel* CreateUIPage(std::string_view packageName, std::string_view resName, bool resize);

    bool IsTouchUI() const;
    static bool IsNull(const ui::Widget* gObj) { return !gObj || gObj->isDestroyed(); }
    /// `font` is a font family; it becomes the default.
    void SetFont(const std::string& name, const std::string& font);
    /// Null switches the sound off.
    void SetGlobalButtonAudio(std::shared_ptr<const AudioClip> clip);
    void SetGlobalButtonAudioVolume(float s);
    /// `extFunc` runs on every instance of that item, right after it is built.
    void SetUIButtonExtension(std::string_view package, std::string_view item, Handler<ui::Button&> extFunc);
    void SetUIButtonExtension(const std::string& url, Handler<ui::Button&> extFunc);
    void SetUIComponentExtension(std::string_view package, std::string_view item, Handler<ui::Panel&> extFunc);
    void SetUIComponentExtension(const std::string& url, Handler<ui::Panel&> extFunc);
    void SetLoaderExtensionLoadFunc(MyLoaderLoadFunc loadFunc);

    /// Paths start with the window's name: "MainWindow/CarsPage/carList/@2".
    ui::Widget* GetUIObjectByPath(std::string_view path) const;
    std::string GetUIObjPath(const ui::Widget& obj) const;
    /// Empty when it is in no window.
    std::string GetWindowNameByChild(const ui::Widget& obj) const;
    ui::Widget* GetWindowChildByPath(std::string_view path) const;
    ui::Controller* GetWindowController(std::string_view winName, std::string_view path,
                                        std::string_view ctrName) const;

private:
    const WindowInfo* findInfo(std::string_view name) const;
    WindowInfo* findInfo(std::string_view name);
    void setLanguage(const std::string& lang);
    void buildLayers();
    /// Returns the height of the bottom strip.
    float placeStrips(Rect rect);
    void announceClose(const WindowInfo& info, UILayer layer, bool tellTopWindow);

    std::deque<WindowInfo> winInfos;  ///< Entries stay where they are while others are added.
    std::map<UILayer, Ref<ui::Panel>> layerRoots;
    std::map<std::string, std::vector<std::string>> packageWins;
    std::set<std::string> permanentPackages;
    bool isInit = false;
    int haveNewWinEvent = 0;  ///< Countdown to the next `TopWindowUpdate`; 0 when none is due.
    Ref<ui::Panel> uiRootCom;
    struct Preparing {
        std::string name;
        int frames = 0;  ///< That it has been painted in already.
    };
    std::deque<Preparing> toPrepare;
    long prepareFrom = 0;  ///< The first frame that may prepare the next of them.
};

}  // namespace ironlane
