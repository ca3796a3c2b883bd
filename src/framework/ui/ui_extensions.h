#pragma once

#include "platform/ui/button.h"
#include "platform/ui/loader.h"

namespace ironlane {

/// A widget that reports to `onInit` once its layout has been built.
template <class Base>
class UIExtension final : public Base {
public:
    explicit UIExtension(Handler<Base&> handler) : onInit(std::move(handler)) {}

    Handler<Base&> onInit;

    void onBuilt() override { onInit(*this); }
};

using UIExtensionComponent = UIExtension<ui::Panel>;
using UIExtensionButton = UIExtension<ui::Button>;

/// Takes an external URL, what to call with its texture, and what to call with an error text.
using MyLoaderLoadFunc = Handler<const std::string&, Handler<std::shared_ptr<Texture>>, Handler<const std::string&>>;

/// The class of every loader in the game's layouts: it hands external URLs to `myLoaderLoadFunc`.
class MyGLoader final : public ui::Loader {
public:
    static MyLoaderLoadFunc& myLoaderLoadFunc();

private:
    void loadExternal(const std::string& url) override;
    void OnLoadSuccess(std::shared_ptr<Texture> texture);
    void OnLoadFail(const std::string& error);
};

}  // namespace ironlane
