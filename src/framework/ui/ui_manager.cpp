/*
 * Sets up the UI toolkit and serves language, packages, page creation, button sound and per-item
 * extensions. `Init` drives the setup: language and toolkit hooks come first, then the base
 * package, the window registry, the layer roots, and last the key handler and the strips that
 * cover the screen outside the usable area. Most of the later calls just write to the toolkit's
 * shared settings or its package registry, so they act on the whole UI and not on one window.
 */
#include "framework/ui/ui_manager.h"

#include <utility>

#include "framework/event_dispatcher.h"
#include "framework/input_manager.h"
#include "framework/ui/ui_model_depth_sort.h"
#include "framework/utils.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/packages.h"
#include "platform/ui/screen.h"
#include "platform/ui/settings.h"

namespace ironlane {
namespace {

constexpr float bannerHeight = 50;  ///< Density-independent pixels.
constexpr float baseDpi = 160;

/// In the order of `UILayer`.
constexpr std::string_view layerNames[] = {"Bottom", "MainUI", "HUD1",    "HUD3", "Popup",
                                           "Notice", "Guide",  "Loading", "God"};

struct Language {
    SystemLanguage system;
    std::string_view column;
    std::string_view locale;
};

constexpr Language english{SystemLanguage::Other, "english", "en"};
constexpr Language languages[] = {
    {SystemLanguage::Arabic, "arabic", "ar"},
    {SystemLanguage::ChineseSimplified, "chinese", "zh-cn"},
    {SystemLanguage::ChineseTraditional, "chinese_tw", "zh-tw"},
    {SystemLanguage::French, "french", "fr"},
    {SystemLanguage::Japanese, "japanese", "ja"},
    {SystemLanguage::Korean, "korean", "ko"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Spanish, "spanish", "es"},
};

// Finds a row by whichever member is passed, and gives English when none matches.
// `type_identity_t` lets the member alone fix `Key`, so a `std::string` converts to the
// `string_view` of a column. The match is exact: "Portuguese" gives "pt", but "portuguese" falls
// back to "en".
template <class Key>
const Language& languageBy(Key Language::*key, std::type_identity_t<Key> value) {
    const auto found = std::ranges::find(languages, value, key);
    return found == std::end(languages) ? english : *found;
}

// In pixels, with the banner's height scaled by density: at 320 dpi it takes 50 * 320 / 160 = 100.
// A safe area from 40 to 2040 then gives a height of 1940. The rectangle starts at 0 and not at
// the safe area's top, so no strip is laid over the top.
Rect areaAboveBanner() {
    const Rect safe = device().safeArea();
    const float height = safe.y + safe.height - bannerHeight * device().dpi() / baseDpi;
    return {0, 0, static_cast<float>(device().screenWidth), height};
}

// Replaces the creator for that item, so `extFunc` reaches only instances made afterwards. An
// empty URL is ignored.
template <class Base>
void setExtension(const std::string& url, Handler<Base&> extFunc) {
    if (url.empty()) return;
    ui::Packages::setCreator(url, [extFunc]() -> ui::Panel& { return make<UIExtension<Base>>(extFunc); });
}

}  // namespace

void UIManager::Init(const Action& registerWindows) {
    // The flag is set before the work, so a call made from within `registerWindows` returns at
    // once too.
    if (std::exchange(isInit, true)) return;
    setLanguage(StoredSettings::getString("curLanguage", GetDefaultSysLanguage()));
    ui::settings().makeLoader = []() -> ui::Loader& { return make<MyGLoader>(); };
    ui::settings().sortModelDepth = UIModelDepthSort::attach;
    ui::settings().raiseWindowOnTouch = false;
    LoadPackage("Base");
    registerWindows();
    buildLayers();
    InputManager::Singleton().RegisterKeyDownHandle({this, &UIManager::OnKeyDown});

    // Has to follow `buildLayers`, because the strips are children of the page made there. The
    // handler below measures the device afresh, so a rectangle passed to `SetSafeArea` holds only
    // until the root's bounds next change.
    SetSafeArea(areaAboveBanner());
    // A desktop window can be resized.
    ui::screen().root().onBoundsChanged.add({this, [this] { placeStrips(areaAboveBanner()); }});
}

void UIManager::buildLayers() {
    uiRootCom = CreateUIPage("Base", "UILayer", true);
    if (!uiRootCom) return;
    ui::screen().root().addChild(*uiRootCom);
    // The index serves both as sorting order and as `UILayer` value, so `layerNames` and the enum
    // must change together. A layer that the page lacks gets no entry in `layerRoots`.
    for (int layer = 0; layer < std::ssize(layerNames); ++layer) {
        auto* root = uiRootCom->child<ui::Panel>(layerNames[layer]);
        if (!root) continue;
        root->setSortingOrder(layer);
        layerRoots[static_cast<UILayer>(layer)] = root;
    }
    for (const int event : {EventID::WindowOpenAnimationCmp, EventID::WindowClose})
        EventDispatcher::Singleton().AddListener(event, EventAction{this, &UIManager::OnWinEvent});
}

void UIManager::SetSafeArea(Rect rect) {
    // The strips are placed by the call inside the log's arguments; removing the log line would
    // remove the placing with it.
    Log::error("{}  {}", ui::screen().root().height(), placeStrips(rect));
}

float UIManager::placeStrips(Rect rect) {
    // The two heights travel as one vector, top in x and bottom in y. On a screen 2100 pixels
    // high, a rectangle from 0 to 1940 leaves 0 above and 160 below, which are then converted to
    // root units.
    const Vector2 strips =
        ui::screen().pixelToRoot({rect.y, static_cast<float>(device().screenHeight) - (rect.y + rect.height)});
    const auto cover = [this](std::string_view name, float edge, float height) {
        ui::Widget* strip = uiRootCom ? uiRootCom->child(name) : nullptr;
        if (!strip) return;
        strip->setPlacing(1, {{0, edge}, edge, {height}});
        strip->setEffect(ui::Effect::Topmost);
    };
    cover("topNotSafeAreaGraph", 0, strips.x);
    cover("bottomNotSafeAreaGraph", 1, strips.y);
    return strips.y;
}

std::string UIManager::GetDefaultSysLanguage() {
    return std::string(languageBy(&Language::system, device().language).column);
}

void UIManager::setLanguage(const std::string& lang) {
    curLanguage = lang;
    ui::Settings& toolkit = ui::settings();
    // An unknown name is kept as the language, while the locale falls back to "en".
    toolkit.language = lang;
    toolkit.locale = languageBy(&Language::column, lang).locale;
    toolkit.rightToLeft = StringExtension::toLower(lang).starts_with("ar");
}

void UIManager::SetText(const std::string& lang) {
    setLanguage(lang);
    for (const WindowInfo& info : winInfos) {
        // Hidden windows are updated too, since they may be shown again without being rebuilt.
        if (info.ins && !info.ins->IsClose()) info.ins->SetText(lang);
    }
}

void UIManager::LoadPackage(std::string_view packageName) {
    ui::Packages::load("UI/" + std::string(packageName));
}

void UIManager::UnloadPackage(std::string_view packageName) {
    ui::Packages::unload(std::string(packageName));
}

void UIManager::RemovePackage(std::string_view packageName) {
    // Unlike `TryUnloadPackageWithWinName`, this looks neither at permanent packages nor at live
    // windows.
    packageName.empty() ? Log::info("RemovePackage,packageName is null") : UnloadPackage(packageName);
}

void UIManager::SetPermanentPackage(std::string_view name) {
    permanentPackages.emplace(name);
}

// Unloads the window's package once no window registered with it is live. Hidden windows count as
// live, and so does the named window itself, so its instance must be gone before this call has an
// effect. Unregistered names and permanent packages are left alone.
void UIManager::TryUnloadPackageWithWinName(std::string_view winName) {
    const WindowInfo* info = findInfo(winName);
    if (!info || permanentPackages.contains(info->packageName)) return;
    const auto isLive = [this](const std::string& name) { return GetWindow(name) != nullptr; };
    if (std::ranges::none_of(packageWins[info->packageName], isLive)) UnloadPackage(info->packageName);
}

std::string UIManager::GetItemUrl(std::string_view pkgName, std::string_view resName) const {
    return ui::Packages::itemUrl(std::string(pkgName), std::string(resName));
}

ui::Widget* UIManager::CreateObject(std::string_view pkgName, std::string_view resName) {
    return ui::Packages::create<ui::Widget>(std::string(pkgName), std::string(resName));
}

ui::Panel* UIManager::CreateUIPage(std::string_view packageName, std::string_view resName, bool resize) {
    LoadPackage(packageName);
    ui::Widget* item = CreateObject(packageName, resName);
    ui::Panel* page = item ? item->as<ui::Panel>() : nullptr;
    // The caller only gets null and could not dispose of the item, so it is destroyed here.
    if (item && !page) item->destroyNow();
    if (page && resize) page->fillParent();
    return page;
}

bool UIManager::IsTouchUI() const {
    return ui::screen().isTouchOverUi();
}

void UIManager::SetFont(const std::string& name, const std::string& font) {
    ui::settings().fontFamily = font.empty() ? name : font;
}

void UIManager::SetGlobalButtonAudio(std::shared_ptr<const AudioClip> clip) {
    ui::settings().soundEnabled = clip != nullptr;
    ui::settings().playButtonSound = nullptr;
    // The handler shares ownership of the clip, which keeps it alive for as long as it is the
    // button sound.
    if (clip) ui::settings().playButtonSound = [clip](float volume) { Audio::playOnce(clip, volume); };
}

void UIManager::SetGlobalButtonAudioVolume(float s) {
    ui::settings().buttonVolume = s;
}

void UIManager::SetUIButtonExtension(std::string_view package, std::string_view item, Handler<ui::Button&> extFunc) {
    setExtension(GetItemUrl(package, item), std::move(extFunc));
}

void UIManager::SetUIButtonExtension(const std::string& url, Handler<ui::Button&> extFunc) {
    setExtension(url, std::move(extFunc));
}

void UIManager::SetUIComponentExtension(std::string_view package, std::string_view item, Handler<ui::Panel&> extFunc) {
    setExtension(GetItemUrl(package, item), std::move(extFunc));
}

void UIManager::SetUIComponentExtension(const std::string& url, Handler<ui::Panel&> extFunc) {
    setExtension(url, std::move(extFunc));
}

void UIManager::SetLoaderExtensionLoadFunc(MyLoaderLoadFunc loadFunc) {
    MyGLoader::myLoaderLoadFunc() = std::move(loadFunc);
}

}  // namespace ironlane
