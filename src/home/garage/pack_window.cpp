/*
 * Fills the warehouse when the window is initialised, with a cell for each item flagged for it,
 * even one the player has none of, which reads "x0"; the counts are not updated afterwards.
 */
#include "home/garage/pack_window.h"

#include "data/archive.h"
#include "data/table_extension.h"
#include "screens/bindings/main_pack_item_collect.h"
#include "screens/ui_manager_extension.h"

namespace ironlane {

void PackWindow::OnInit() {
    using UIManagerExtension::GetItemUrl;
    DismissibleWindow::OnInit();
    for (const itemItem& item : configs().itemSet.getList()) {
        if (!item.showInBackage()) continue;
        const MainPackItemCollect cell(uis.itemList->addCell());
        cell.bgLoader->setUrl(GetItemUrl(item.packBgIcon()));
        cell.iconLoader->setUrl(GetItemUrl(item.packIcon()));
        // Quality is optional: without one the loader is given an empty address.
        cell.qualityLoader->setUrl(item.quality().empty() ? "" : GetItemUrl(item.quality()));
        cell.countTxt->setText(fmt::format("x{}", Archive::GetItemCount(item.id())));
        cell.typeTxt->setText(TableExtension::GetLanguageText(item.typeLangId()));
    }
}

}  // namespace ironlane
