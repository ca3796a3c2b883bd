#pragma once

/// Game time, in seconds. Scaled time slows and stops with `scale`; unscaled time doesn't.
namespace ironlane::Time {

inline constexpr float fixedStep = 0.02f;
inline constexpr float maxFrameTime = 0.1f;

/// Scaled length of this frame; the fixed step during a physics step.
float delta();
float unscaledDelta();
/// Scaled time since the game started.
double now();
double unscaledNow();
/// Scaled time since the current engine scene was loaded.
double sinceSceneLoad();
long frameCount();
/// How far this frame is from the last physics step to the next, 0..1.
float stepFraction();

float scale();
/// Takes effect from the next frame.
void setScale(float scale);

}  // namespace ironlane::Time
