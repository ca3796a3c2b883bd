#pragma once

#include "drive/arguments.h"
#include "drive/bot.h"
#include "drive/monkey.h"
#include "drive/reports.h"

namespace ironlane::drive {

/// Plays the whole game by the commands of docs/driver.md.
class Driver {
public:
    /// Throws a `StartUpError`.
    explicit Driver(const Options& options);

    /// Carries out one command. The answer has "ok", and with it either the command's keys or "error".
    Json run(std::string_view line);

    Rig rig;

private:
    Json dispatch(Arguments& arguments);

    // Each reads all its arguments before it acts.
    Json set(Arguments&);
    Json get(Arguments&);
    Json boot(Arguments&);
    Json wait(Arguments&);
    Json until(Arguments&);
    Json tap(Arguments&);
    Json press(Arguments&);
    Json move(Arguments&);
    Json lift(Arguments&);
    Json back(Arguments&);
    Json focus(Arguments&);
    Json window(Arguments&);
    Json clock(Arguments&);
    Json ads(Arguments&);
    Json remote(Arguments&);
    Json open(Arguments&);
    Json ui(Arguments&);
    Json state(Arguments&);
    Json events(Arguments&);
    Json errors(Arguments&);
    Json autoplay(Arguments&);
    Json monkey(Arguments&);
    Json shot(Arguments&);
    Json stats(Arguments&);
    Json storage(Arguments&);

    Bot bot;
    Monkey randomPlayer;
    std::shared_ptr<Json> newEvents = std::make_shared<Json>(Json::array());  ///< Shared: the game outlives this field.
};

}  // namespace ironlane::drive
