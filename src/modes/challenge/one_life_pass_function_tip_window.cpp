/*
 * The close button adds challenge tickets and opens the challenge's window; the system back key
 * closes this one without doing either. The tickets go in before the other window opens, so that
 * its first count includes them.
 */
#include "modes/challenge/one_life_pass_function_tip_window.h"
#include "framework/names/windows.h"

#include "data/archive.h"

namespace ironlane {

void OneLifePassFunctionTipWindow::OnInit() {
    BoundWindow::OnInit();
    uis.closeBtn->onClick.set({this, [this] {
                                   constexpr int moreThanFit = 5555;
                                   CloseSelf();
                                   Archive::AddOneLifePassTiaoZhanCount(moreThanFit);
                                   UIManager::Singleton().Open(WinResConfig::OneLifePassInfoWindow.name, UILayer::HUD1,
                                                               true);
                               }});
}

}  // namespace ironlane
