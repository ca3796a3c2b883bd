#include "battle/cars/impact.h"

#include "framework/res_helper.h"

namespace ironlane {

void Impact::showSparks() const {
    if (strength <= 5) return;
    SceneObject* sparks =
        ResHelper::PlayEffect("Effect/Qmv/pengzhuang", &collision.collider.object(), collision.point, 1.5f);
    if (sparks) sparks->setForward(-collision.normal);
}

}  // namespace ironlane
