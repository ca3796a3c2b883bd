#pragma once

namespace ironlane::CSWindowRegister {

/// Tells the window manager of every window class. Closing all windows follows this order.
void Register();

}  // namespace ironlane::CSWindowRegister
