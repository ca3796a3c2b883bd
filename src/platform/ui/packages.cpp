/*
 * Keeps a global registry of loaded packages and builds their items. load records component URLs
 * from the package's index without reading any layout; create reads a layout on first use and
 * keeps it for later builds. URLs that aren't components are tried as images.
 */
#include "platform/ui/packages.h"

#include <sstream>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/scene/globals.h"
#include "platform/ui/image.h"
#include "platform/ui/image_assets.h"
#include "platform/ui/layout_builder.h"

namespace ironlane::ui::Packages {
namespace {

struct Entry {
    std::string file;
    std::shared_ptr<const Layout> layout;  ///< Read when it is first built.
};

struct Registry {
    std::vector<std::string> packages;
    // The transparent comparator lets isComponent look up a string_view without making a string.
    std::map<std::string, Entry, std::less<>> components;  ///< By URL.
    LayoutBuilder::Creators creators;
};

Widget* createComponent(Entry& entry) {
    if (!entry.layout) {
        auto layout = Layout::fromBytes(Assets::read(entry.file).value_or(""));
        if (!layout) {
            Log::error("{} is missing or damaged", entry.file);
            // The entry stays without a layout, so the next create tries to read the file again.
            return nullptr;
        }
        entry.layout = std::make_shared<const Layout>(std::move(*layout));
    }
    return &LayoutBuilder::build(entry.layout, global<Registry>().creators);
}

}  // namespace

bool load(const std::string& path) {
    // Packages are known by the last part of their path: "UI/Main" becomes "Main", and a path
    // without a slash is taken whole.
    const std::string package = path.substr(path.rfind('/') + 1);
    if (isLoaded(package)) return true;
    const auto index = Assets::read(path + "/index.txt");
    if (!index) {
        Log::error("unknown UI package: {}", path);
        return false;
    }
    Registry& registry = global<Registry>();
    registry.packages.push_back(package);
    std::istringstream names(*index);
    // For "UI/Main", the name "Shop" registers "Main/Shop" with the file "UI/Main/Shop.layout".
    for (std::string name; names >> name;) registry.components[package + '/' + name] = {path + '/' + name + ".layout"};
    return true;
}

void unload(const std::string& package) {
    Registry& registry = global<Registry>();
    std::erase(registry.packages, package);
    // The slash keeps unloading "Main" from also removing the items of "Main2". Creators stay
    // registered.
    std::erase_if(registry.components, [&](const auto& entry) { return entry.first.starts_with(package + '/'); });
}

bool isLoaded(const std::string& package) {
    return std::ranges::count(global<Registry>().packages, package) > 0;
}

std::string itemUrl(const std::string& package, const std::string& item) {
    const std::string url = package + '/' + item;
    return isComponent(url) || (isLoaded(package) && findImage(item)) ? url : std::string();
}

bool isComponent(std::string_view url) {
    return global<Registry>().components.contains(url);
}

Widget* create(const std::string& url) {
    auto& components = global<Registry>().components;
    // A component wins over an image of the same URL.
    if (const auto found = components.find(url); found != components.end()) return createComponent(found->second);
    if (!isLoaded(url.substr(0, url.find('/'))) || !findImage(url)) {
        Log::error("unknown UI item: {}", url);
        return nullptr;
    }
    auto& image = make<Image>();
    image.setIcon(url);
    image.setSize(image.naturalSize());
    return &image;
}

void setCreator(const std::string& url, std::function<Panel&()> creator) {
    // A second creator for a URL replaces the first.
    global<Registry>().creators[url] = std::move(creator);
}

}  // namespace ironlane::ui::Packages
