/*
 * Swaps a loader's content: setUrl clears the old, then hands the URL to loadExternal, to the
 * picture or to a newly built component.
 */
#include "platform/ui/loader.h"

#include "platform/ui/packages.h"

namespace ironlane::ui {

Loader::Loader() : picture(make<Image>()) {
    setBackdrop(*picture);
}

void Loader::setUrl(const std::string& url) {
    if (isDestroyed() || (url == address && !url.empty())) return;
    clear();
    address = url;
    if (url.find(':') != url.npos) return loadExternal(url);
    if (!Packages::isComponent(url)) return picture->setIcon(url);
    shownComponent = dynamic_cast<Panel*>(Packages::create(url));
    if (!shownComponent) return markFailed();
    shownComponent->centreInParent();
    insertChild(*shownComponent, 0);
}

void Loader::setTexture(std::shared_ptr<Texture> texture) {
    if (isDestroyed()) return;
    clear();
    // An external address stays, as this texture may be its answer. Another is dropped, so that
    // setting it again isn't skipped as unchanged.
    if (address.find(':') == address.npos) address.clear();
    picture->setTexture(std::move(texture));
}

void Loader::clear() {
    failed = false;
    picture->setIcon({});
    if (shownComponent) shownComponent->destroyNow();
}

}  // namespace ironlane::ui
