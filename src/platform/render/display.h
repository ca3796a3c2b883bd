#pragma once

#include <memory>
#include <string>

#include "platform/render/image.h"

/// The window, or its offscreen stand-in, and its OpenGL ES 3 context. The game runs just as well without one: it is
/// needed only by drawn frames. `resetGlobals` closes it.
///
/// A drawn frame: `Engine::runFrame(seconds, true)` or `Engine::draw()`, then `capture` if wanted, then `present`.
/// `Stage::DrawUi` begins with the screen bound and its viewport set, depth test, culling and scissor off, and
/// premultiplied blending (ONE, ONE_MINUS_SRC_ALPHA) on.
namespace ironlane::Display {

enum class Mode {
    Window,     ///< Resizable; shrunk at first, in proportion, to fit the desktop.
    Offscreen,  ///< Needs no desktop.
};

/// Opens it at the device's screen size, which from then on follows the window. Returns what went wrong, in words for
/// the player; empty on success, and when it was open already.
[[nodiscard]] std::string open(Mode mode);
bool isOpen();
void setIcon(Image icon);
/// Shows why the game cannot start in a box of its own, for a player who started it from the desktop: only when
/// standard error goes where nobody reads it as it comes (not to a terminal or a pipe), and there is a desktop. Waits
/// until the box is closed.
void showRefusal(const std::string& title, const std::string& message);
/// Pictures a second of the monitor that shows the window.
int refreshRate();

/// Whether the scene's edges are multisampled. By default they are, except without a graphics card, where that
/// doubles the frame time.
void setSmoothEdges(bool smooth);
bool hasSmoothEdges();
/// The frame is drawn by the processor, which paints what it has been given while the game goes on.
bool isSoftwareDriver();

/// Sends the following draws to the whole screen.
void bindScreen();
/// Waits until the frame is drawn, for measuring.
void finish();
void present();
/// The frame last drawn, top row first.
Image capture();

struct Counters {
    int draws = 0;
    int triangles = 0;
};

/// Of the frame last drawn.
Counters counters();
/// Whoever issues a draw call reports it here.
void countDraw(int triangles);

/// Lives as long as the context; empty without one.
std::weak_ptr<const void> context();

}  // namespace ironlane::Display
