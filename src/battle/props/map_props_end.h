#pragma once

#include "battle/props/map_props.h"

namespace ironlane {

class Renderer;

/// The finish line.
class MapPropsEnd final : public MapProps {
public:
    std::vector<Ref<SceneObject>> triggerEffects;  ///< Shown when the run ends.
    std::vector<float> triggerDelays;              ///< Seconds after the end, one for each.
    Ref<Renderer> changeLangMeshRender;            ///< The banner, whose word depends on the language.
    std::string chineseMat;                        ///< Paths of its materials.
    std::string englishMat;

    MapPropsType type() const override { return MapPropsType::End; }

private:
    void loadFields(const Fields& fields) override;
    void onCreate() override;
    void onDestroy() override;

    void celebrate();
};

}  // namespace ironlane
