#pragma once

#include <stdexcept>

namespace ironlane {

/// Why the game cannot run, in words for the player.
struct StartUpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One life of the game, from opening the save to releasing every global; another may follow in the same process.
/// Its owner sets up `device()`, the clock and the seed beforehand, and runs the frames.
class Game {
public:
    /// Checks the assets, and only then opens the save. Throws a `StartUpError`.
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// The next frame is the first of the splash.
    void start();
    /// The start-up is through.
    static bool isRunning();

private:
    int saveNotice = 0;  ///< The text that the player should see about the save; 0 when all is well.
};

}  // namespace ironlane
