/*
 * Draws the attempt's progress as a bar of steps, read from the save on each showing. The back
 * button and the system back key share one way home, which leaves the cleared count alone.
 */
#include "modes/challenge/one_life_pass_window.h"

#include "data/archive.h"
#include "modes/run_scene.h"
#include "screens/bindings/main_one_life_pass_step_collect.h"

namespace ironlane {

void OneLifePassWindow::OnInit() {
    BoundWindow::OnInit();
    uis.backBtn->onClick.set({this, &OneLifePassWindow::OnSystemBackKey});
}

void OneLifePassWindow::OnShown() {
    const int cleared = Archive::GetOneLifePassCmpLevelCount();
    for (int stage = 0; stage < challengeStageCount; ++stage) {
        const MainOneLifePassStepCollect cell(*uis.levelBar.barList->cell(stage));
        // With two stages cleared, steps 1 and 2 are "old", 3 is "current" and the rest are
        // "will".
        cell.levelStateCtr->setPage(stage < cleared ? "old" : stage == cleared ? "current" : "will");
        cell.idTxt->setText(std::to_string(stage + 1));
    }
}

void OneLifePassWindow::OnSystemBackKey() {
    RunScene::returnHome();
}

}  // namespace ironlane
