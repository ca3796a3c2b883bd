/*
 * Gives each cell of the list a face to throw. The chosen face waits in the ad's callback, and the
 * board throws it once the ad has paid.
 */
#include "modes/board/windows/da_fu_weng_zhi_ding_shai_zi_window.h"

#include "modes/board/da_fu_weng_scene.h"
#include "services/ads/ad_scene_id.h"
#include "services/ads/ad_sdk_manager.h"
#include "services/analytics/game_events.h"

namespace ironlane {

void DaFuWengZhiDingShaiZiWindow::OnInit() {
    ClosableWindow::OnInit();
    // Faces count from 1 and cells from 0; each handler keeps its own copy of the face.
    for (int face = 1; face <= uis.itemList->childCount(); ++face)
        uis.itemList->cell(face - 1)->onClick.set({this, [this, face] { choose(face); }});
    GameEvents::adOffered(AdSceneId::DaFuWengZhiDingShaiZi);
}

void DaFuWengZhiDingShaiZiWindow::choose(int face) {
    const auto throwDie = [this, face] {
        CloseSelf();
        if (DaFuWengScene* board = DaFuWengScene::instance()) board->ZhiDingShaiZi(face);
    };
    AdSdkManager::ShowRewarded(AdSceneId::DaFuWengZhiDingShaiZi, {this, throwDie});
}

}  // namespace ironlane
