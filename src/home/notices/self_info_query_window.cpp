/*
 * Fills the labels with the version and product name that the device reports, and with a fixed
 * download channel.
 */
#include "home/notices/self_info_query_window.h"

#include "platform/device/device.h"

namespace ironlane {

void SelfInfoQueryWindow::OnInit() {
    ClosableWindow::OnInit();
    uis.versionTxt->setText("版本号:    " + device().version);
    uis.gameNameTxt->setText("游戏名称:   " + device().productName);
    uis.downloadChannelTxt->setText("下载渠道:   官网");
}

}  // namespace ironlane
