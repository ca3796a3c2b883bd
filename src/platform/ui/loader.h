#pragma once

#include "platform/ui/image.h"
#include "platform/ui/panel.h"

namespace ironlane::ui {

/// Shows what the game chooses: an image or a component by URL, or a texture.
class Loader : public Panel {
public:
    Loader();

    const std::string& url() const { return address; }
    /// A URL from `Packages::itemUrl` or an image's bare name; one with a colon is external. Empty shows nothing.
    void setUrl(const std::string& url);
    void setIcon(const std::string& url) override { setUrl(url); }
    void setTexture(std::shared_ptr<Texture> texture);

    /// The component that it shows, if any.
    Panel* content() const { return shownComponent; }
    Image& image() const { return *picture; }
    bool hasFailed() const { return failed; }

protected:
    /// Asked for an external URL; answers, now or later, with `setTexture` or `markFailed`.
    virtual void loadExternal(const std::string& /*url*/) { markFailed(); }
    void markFailed() { failed = true; }

private:
    void clear();

    std::string address;
    Ref<Image> picture;
    Ref<Panel> shownComponent;
    bool failed = false;
};

}  // namespace ironlane::ui
