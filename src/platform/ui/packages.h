#pragma once

#include <string_view>

#include "platform/ui/panel.h"

/// The baked layouts. An item is a component or an image, and its URL is "Package/Item".
namespace ironlane::ui::Packages {

/// Loads the package at that asset path ("UI/Main") unless it is loaded. A missing one is logged as an error.
bool load(const std::string& path);
/// What was built from it lives on.
void unload(const std::string& package);
bool isLoaded(const std::string& package);

/// Empty when the package isn't loaded or has no such item.
std::string itemUrl(const std::string& package, const std::string& item);
bool isComponent(std::string_view url);

/// Builds an item. An unknown one is logged as an error and gives null.
Widget* create(const std::string& url);
template <class T = Panel>
T* create(const std::string& package, const std::string& item) {
    return dynamic_cast<T*>(create(package + '/' + item));
}

/// Every instance of that component, also inside others, is built into what `creator` makes.
void setCreator(const std::string& url, std::function<Panel&()> creator);

}  // namespace ironlane::ui::Packages
