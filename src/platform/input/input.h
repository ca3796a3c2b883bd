#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace ironlane {

/// A key by its USB usage number. Escape is also the system's back key.
enum class Key { Return = 40, Escape = 41, Backspace = 42, Count = 512 };

struct Touch {
    enum class Phase { Began, Moved, Still, Ended };

    int finger = 0;    ///< The mouse is finger 0.
    Vector2 position;  ///< Pixels from the bottom left.
    Phase phase = Phase::Began;
};

/// What the player does in this frame. Whatever would overwrite a press or release of the same frame waits for the
/// next.
namespace Input {

inline constexpr int buttonCount = 3;

/// The fingers on the screen, and those that have just left it.
const std::vector<Touch>& touches();
/// Where finger 0 or the mouse is, or last was.
Vector2 pointer();
/// Pixels that it has moved in this frame.
Vector2 pointerDelta();

/// Button 0 is also finger 0.
bool isHeld(int button);
bool wentDown(int button);
bool wentUp(int button);

bool isHeld(Key key);
bool wentDown(Key key);
bool anyKeyHeld();
/// The characters typed in this frame, in UTF-8.
const std::string& typedText();

// Input for the coming frames, from the window or from a script.
void press(Vector2 position, int finger = 0);
void move(Vector2 position, int finger = 0);
void lift(int finger = 0);
void setButton(int button, bool down);
void setKey(Key key, bool down);
void type(std::string text);

}  // namespace Input
}  // namespace ironlane
