#pragma once

#include <map>
#include <string>

#include "platform/scene/handler.h"

namespace ironlane {
class SceneObject;
}

namespace ironlane::ui {

class Loader;
class ModelLoader;

/// What the game tells the toolkit.
struct Settings {
    /// The game's text of that id in that language.
    std::function<std::string(int id, const std::string& language)> lookUpText;
    std::string language = "english";  ///< As `lookUpText` names it.
    std::string locale = "en";         ///< Such as "zh-tw": chooses among regional glyphs.
    bool rightToLeft = false;
    std::string fontFamily = "Play";
    /// Further tags of rich text, by name: each turns its argument into the text that stands for it.
    std::map<std::string, std::function<std::string(const std::string&)>> richTags;

    Handler<float> playButtonSound;  ///< Takes the volume.
    float buttonVolume = 1;
    bool soundEnabled = true;

    bool raiseWindowOnTouch = true;
    /// Makes the loaders of layouts, when they are of a class of the game's.
    std::function<Loader&()> makeLoader;
    /// Keeps a model in the stacking order of its window; the number is its extra depth.
    Handler<ModelLoader&, SceneObject&, float> sortModelDepth;
};

Settings& settings();

}  // namespace ironlane::ui
