#pragma once

#include "screens/bindings/main_jian_kang_window_collect.h"
#include "screens/closable_window.h"

namespace ironlane {

/// Advice on healthy (jian kang) play.
class JianKangWindow final : public ClosableWindow<WinResConfig::JianKangWindow, MainJianKangWindowCollect> {};

}  // namespace ironlane
