/*
 * Keeps the object across scenes, unless the base's onCreate has destroyed it.
 */
#include "services/store/idfa_helper.h"

namespace ironlane {

void IDFAHelper::onCreate() {
    SingletonBehaviour::onCreate();
    if (!isDestroyed()) object().keepAcrossScenes();
}

}  // namespace ironlane
