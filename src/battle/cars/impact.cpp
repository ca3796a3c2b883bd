/*
 * Shows sparks where two bodies touched.
 */
#include "battle/cars/impact.h"

#include "framework/res_helper.h"

namespace ironlane {

void Impact::showSparks() const {
    // Strength is a squared speed, so the limit of 5 is about 2.2 metres a second.
    if (strength <= leastSparkStrength) return;
    SceneObject* sparks =
        ResHelper::PlayEffect("Effect/Qmv/pengzhuang", &collision.collider.object(), collision.point, sparkSeconds);
    if (sparks) sparks->setForward(-collision.normal);
}

}  // namespace ironlane
