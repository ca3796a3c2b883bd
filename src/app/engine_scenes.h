/*
 * Names the two engine scenes and declares the function that defines them.
 */
#pragma once

namespace ironlane::EngineScene {

inline constexpr const char* splash = "splash";
inline constexpr const char* launch = "launch";

void defineAll();

}  // namespace ironlane::EngineScene
