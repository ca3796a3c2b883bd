#pragma once

#include <any>

#include "drive/driver.h"

namespace ironlane {
class BaseWindow;
}

namespace ironlane::drive {

/// Walks through the running game as a player in the middle of it, and stops at every window that has content; at some
/// more than once, to show their other pages.
class Gallery {
public:
    /// `caption` is the window's name, followed by that of the page where there are several.
    using Visitor = std::function<void(BaseWindow& window, const std::string& caption)>;

    /// The game must not have booted, and its save must be empty.
    Gallery(Driver& driver, Visitor visitor);

    /// Throws a `CommandError` when a window cannot be reached.
    void tour();

private:
    void boot();
    void tourHome();
    void tourGifts();
    void tourOverlays();
    void tourGarage();
    void tourSettings();
    void tourRace();
    void tourBosses();
    void tourChallenge();
    void tourBoard();

    void run(const std::string& command);
    /// Lets it finish opening, and hands it to the visitor.
    void show(const std::string& window, const std::string& page = {}, double seconds = 0.8);
    void showAndClose(const std::string& window, double seconds = 0.8);
    /// Opens it, shows it and closes it.
    void popUp(const std::string& window, int message = 0, const std::any& parameter = {});
    void close(const std::string& window);
    /// Closes the windows that are on top of it or wait for their turn.
    void clearHomeScreen();
    void loseRun();
    void winRun();

    Driver& driver;
    Visitor visitor;
};

}  // namespace ironlane::drive
