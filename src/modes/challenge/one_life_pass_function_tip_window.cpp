#include "modes/challenge/one_life_pass_function_tip_window.h"

#include "data/archive.h"

namespace ironlane {

void OneLifePassFunctionTipWindow::OnInit() {
    BoundWindow::OnInit();
    uis.closeBtn->onClick.set({this, [this] {
                                   constexpr int moreThanFit = 5555;
                                   CloseSelf();
                                   Archive::AddOneLifePassTiaoZhanCount(moreThanFit);
                                   UIManager::Singleton().Open("OneLifePassInfoWindow", UILayer::HUD1, true);
                               }});
}

}  // namespace ironlane
