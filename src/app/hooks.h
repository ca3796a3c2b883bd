#pragma once

namespace ironlane {

/// Connects the few calls that go from a lower floor to a higher one.
void connectHooks();

}  // namespace ironlane
