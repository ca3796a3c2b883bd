/*
 * Previews the whole challenge by its first stage: the title, description and icon come from stage
 * 0, whatever the player has cleared. It only reads the save and the tables, and starts nothing.
 */
#include "modes/challenge/one_life_pass_tip_window.h"

#include "data/archive.h"
#include "data/table_extension.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {

void OneLifePassTipWindow::OnInit() {
    ClosableWindow::OnInit();
    uis.endBtn->onClick.set({this, &OneLifePassTipWindow::back});
    const challengeItem& firstStage = Archive::GetOneLifePassStage(0);
    uis.titleTxt->setText(TableExtension::GetLanguageText(firstStage.name()));
    uis.descTxt->setText(TableExtension::GetLanguageText(firstStage.description()));
    uis.iconLoader->setUrl(UIManagerExtension::GetItemUrl(firstStage.icon()));
}

}  // namespace ironlane
