/*
 * Turns a line of text into one action on the game and one JSON answer. `run` hands the words to
 * `dispatch`, which finds the command in a table and calls its method; the method reads its
 * arguments, acts through the rig or the game's singletons, and returns the keys to add to the
 * answer. A `CommandError` thrown anywhere on that path becomes an answer with "error". Analytics
 * events arrive between commands through a listener and pile up in `newEvents` until they are
 * asked for.
 */
#include "drive/driver.h"

#include <csignal>
#include <utility>

#include "drive/widgets.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/wall_clock.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/event_sink.h"
#include "platform/sdk/remote_values.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/paths.h"
#include "services/analytics/zanthe_manager.h"

namespace ironlane::drive {
namespace {

constexpr double longestWait = 7 * 86400;
constexpr double longestJump = 50 * 365 * 86400.0;

// Reads the last argument and refuses anything after it, so that a command with a word too many
// fails before it has changed anything.
std::string lastWord(Arguments& arguments, std::string_view what) {
    std::string word = arguments.word(what);
    arguments.end();
    return word;
}

double lastNumber(Arguments& arguments, std::string_view what, double least, double most) {
    const double number = arguments.number(what, least, most);
    arguments.end();
    return number;
}

std::string restOfLine(Arguments& arguments, const std::string& what) {
    std::string text = arguments.rest();
    if (text.empty()) throw CommandError(what + " is missing");
    return text;
}

Vector2 point(Arguments& arguments) {
    // A drag may leave the screen, as a mouse can.
    const double x = arguments.number("X", -1, 2);
    // X is read in a statement of its own, because C++ does not fix the order in which the
    // arguments of a call are evaluated.
    return Vector2(x, lastNumber(arguments, "Y", -1, 2));
}

}  // namespace

// The complement ties the monkey to the same option, so one seed repeats its draws, while its
// generator starts from another number than the seed itself.
Driver::Driver(const Options& options) : rig(options), randomPlayer(rig, ~options.seed) {
    // The listener holds its own copy of the pointer, so the array must be emptied in place. Were
    // `newEvents` pointed at a new array, later events would go on landing in the old one.
    eventSinks().attribution.onEvent.add([collected = newEvents](std::string_view name, const EventParams& params) {
        Json texts = Json::object();
        for (const EventParam& param : params) texts[param.name] = param.text();
        collected->push_back({{"name", name}, {"params", texts}});
    });
}

Json Driver::run(std::string_view line) {
    try {
        Arguments arguments(line);
        const Json result = dispatch(arguments);
        Json answer{{"ok", true}};
        // A method's `return {}` makes a null value, which `update` does not accept. Such a
        // command answers with "ok" alone.
        if (!result.is_null()) answer.update(result);
        // Only a `CommandError` is answered; another exception leaves `run` and ends the session.
        return answer;
    } catch (const CommandError& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Driver::dispatch(Arguments& arguments) {
    enum class Needs { Nothing, Boot };
    struct Command {
        std::string_view name;
        Json (Driver::*run)(Arguments&);
        // Boot is the default, so a new command that forgets to say is refused before the game has
        // started, rather than run without it.
        Needs needs = Needs::Boot;
    };
    static constexpr Command commands[]{
        {"set", &Driver::set, Needs::Nothing},
        {"get", &Driver::get, Needs::Nothing},
        {"boot", &Driver::boot, Needs::Nothing},
        {"wait", &Driver::wait},
        {"until", &Driver::until},
        {"tap", &Driver::tap},
        {"press", &Driver::press},
        {"move", &Driver::move},
        {"lift", &Driver::lift},
        {"back", &Driver::back},
        {"focus", &Driver::focus, Needs::Nothing},
        {"window", &Driver::window, Needs::Nothing},
        {"clock", &Driver::clock, Needs::Nothing},
        {"ads", &Driver::ads, Needs::Nothing},
        {"remote", &Driver::remote, Needs::Nothing},
        {"open", &Driver::open},
        {"ui", &Driver::ui},
        {"state", &Driver::state, Needs::Nothing},
        {"events", &Driver::events, Needs::Nothing},
        {"errors", &Driver::errors, Needs::Nothing},
        {"autoplay", &Driver::autoplay},
        {"monkey", &Driver::monkey},
        {"shot", &Driver::shot},
        {"stats", &Driver::stats, Needs::Nothing},
        {"storage", &Driver::storage, Needs::Nothing},
    };
    const std::string name = arguments.word("the command");
    const Command* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw CommandError("unknown command: " + name);
    // Checked before the method reads its arguments, so this error comes ahead of one about a
    // malformed argument.
    if (command->needs == Needs::Boot && !rig.isBooted()) throw CommandError(name + " needs boot first");
    return (this->*command->run)(arguments);
}

Json Driver::set(Arguments& arguments) {
    // In the order of the words given to `choice`, which returns a place in that list.
    enum Type { Int, Float, String };
    const int type = arguments.choice({"int", "float", "string"});
    const std::string key = arguments.word("KEY");
    if (type == Int) {
        const int value = arguments.integer("VALUE");
        arguments.end();
        StoredSettings::setInt(key, value);
    } else if (type == Float) {
        // Converting a double beyond the range of float is undefined behaviour, so the bounds are
        // float's own.
        constexpr float largest = std::numeric_limits<float>::max();
        StoredSettings::setFloat(key, static_cast<float>(lastNumber(arguments, "VALUE", -largest, largest)));
    } else {
        StoredSettings::setString(key, arguments.rest());
    }
    // The value is set before the save is tried, and a failed save does not take it back.
    if (!StoredSettings::save()) throw CommandError("the save cannot be written");
    return {};
}

Json Driver::get(Arguments& arguments) {
    // The description is itself JSON, and is parsed so that the answer holds a value and not
    // quoted text.
    return {{"value", Json::parse(StoredSettings::describe(lastWord(arguments, "KEY")))}};
}

Json Driver::boot(Arguments& arguments) {
    arguments.end();
    rig.boot();
    return {};
}

Json Driver::wait(Arguments& arguments) {
    rig.wait(lastNumber(arguments, "SECONDS", 0, longestWait));
    return {};
}

Json Driver::until(Arguments& arguments) {
    const std::string window = arguments.word("WINDOW");
    const UIManager& manager = UIManager::Singleton();
    // Being on top is not enough: the window must also have finished its opening animation.
    const auto isReady = [&] { return manager.GetTopWindow() == window && manager.IsWindowOpenAnimationCmp(window); };
    if (rig.waitUntil(isReady, lastNumber(arguments, "SECONDS", 0, longestWait))) return {};
    throw CommandError("timed out waiting for " + window + "; on top is \"" + manager.GetTopWindow() + '"');
}

Json Driver::tap(Arguments& arguments) {
    const std::string path = lastWord(arguments, "PATH");
    if (!widgetAt(path).isShownOnScreen()) throw CommandError(path + " is invisible");
    // A pooled list deals its cells anew as it scrolls, so the widget is held and not looked up again.
    const Ref target = widgetAt(path);
    ui::scrollIntoView(*target);
    // The held widget is tested again after the scroll and before it is read, since the scroll may
    // have changed what the list shows.
    if (!target || !isOnDisplay(toFractions(target->centreInRoot()))) throw CommandError(path + " is off screen");
    // Worked out before the tap, which may close the window or move things. "hit" differs from
    // PATH when something else lies over the centre, and is empty when nothing there takes a
    // touch.
    const ui::Widget* touched = touchedAtCentre(*target);
    const Json answer{{"hit", touched ? drive::pathOf(*touched) : ""}};
    rig.tap(toFractions(target->centreInRoot()));
    return answer;
}

Json Driver::press(Arguments& arguments) {
    rig.press(point(arguments));
    return {};
}

Json Driver::move(Arguments& arguments) {
    rig.move(point(arguments));
    return {};
}

Json Driver::lift(Arguments& arguments) {
    arguments.end();
    rig.lift();
    return {};
}

Json Driver::back(Arguments& arguments) {
    arguments.end();
    rig.back();
    return {};
}

Json Driver::focus(Arguments& arguments) {
    const bool focused = arguments.choice({"off", "on"}) == 1;
    arguments.end();
    Engine::setFocus(focused);
    return {};
}

Json Driver::window(Arguments& arguments) {
    const bool hidden = arguments.choice({"shown", "hidden"}) == 1;
    arguments.end();
    Engine::setHidden(hidden);
    return {};
}

Json Driver::clock(Arguments& arguments) {
    // A negative number turns the clock back.
    WallClock::advance(lastNumber(arguments, "SECONDS", -longestJump, longestJump));
    return {};
}

Json Driver::ads(Arguments& arguments) {
    // The place is cast straight to the enumeration, so the words must stand in the order of its
    // values.
    const auto outcome = static_cast<AdOutcome>(arguments.choice({"watch", "skip", "fail", "none"}));
    arguments.end();
    adMediation().outcome = outcome;
    return {};
}

Json Driver::remote(Arguments& arguments) {
    if (!remoteValues().publish(ZantheManager::recordKey, restOfLine(arguments, "JSON")))
        throw CommandError("the remote values cannot be written");
    // A running game gets one frame at once, so the next command finds it a frame further on.
    // Before boot the values are only published.
    if (rig.isBooted()) rig.step();
    return {};
}

Json Driver::open(Arguments& arguments) {
    const std::string window = lastWord(arguments, "WINDOW");
    if (!UIManager::Singleton().Open(window, UILayer::HUD1)) throw CommandError(window + " is not registered");
    return {};
}

Json Driver::ui(Arguments& arguments) {
    return describeWidget(widgetAt(lastWord(arguments, "PATH")));
}

Json Driver::state(Arguments& arguments) {
    arguments.end();
    return describeState();
}

Json Driver::events(Arguments& arguments) {
    arguments.end();
    // Leaves an empty array behind in the same object, so each event is handed out once.
    return {{"events", std::exchange(*newEvents, Json::array())}};
}

Json Driver::errors(Arguments& arguments) {
    arguments.end();
    return {{"errors", Log::takeErrors()}};
}

Json Driver::autoplay(Arguments& arguments) {
    const long frames = std::lround(lastNumber(arguments, "SECONDS", 0, longestWait) * Rig::framesPerSecond);
    const auto top = [] { return UIManager::Singleton().GetTopWindow(); };
    bool hasStarted = false;
    for (long frame = 0; frame < frames; ++frame) {
        const bool isRunning = top() == "BattleWindow";
        const bool isWaiting = top() == "MainWindow" || top() == "BossMainWindow" || top() == "OneLifePassWindow";
        // The windows that lead to a run are put up with only until it starts. `MainWindow` at the
        // outset goes on, but after `BattleWindow` has been on top it ends the loop, as does any
        // window that is not listed.
        if (!isRunning && (hasStarted || !isWaiting)) break;
        hasStarted |= isRunning;
        // The bot queues its touches first, and the frame that follows takes them in.
        bot.step();
        rig.step();
    }
    bot.release();
    // One more frame, so that the lift is taken in before the next command.
    rig.step();
    return {{"top", top()}};
}

Json Driver::monkey(Arguments& arguments) {
    const int count = arguments.integer("COUNT");
    arguments.end();
    if (count < 0) throw CommandError("COUNT must not be negative");
    return {{"windows", randomPlayer.play(count)}};
}

Json Driver::shot(Arguments& arguments) {
    rig.saveShot(restOfLine(arguments, "FILE"));
    return {};
}

Json Driver::stats(Arguments& arguments) {
    arguments.end();
    return describeFigures(rig.takeFigures());
}

Json Driver::storage(Arguments& arguments) {
    enum Verb { Count, Kill, Fail };
    const std::string rest = arguments.rest();
    // `Arguments` only views its text, so `rest` must be a named string that outlives `words`.
    Arguments words(rest);
    // Without a verb it counts, as `choice` would refuse the missing word.
    const int verb = rest.empty() ? Count : words.choice({"count", "kill", "fail"});
    if (verb == Kill) {
        const int after = words.integer("WRITES");
        words.end();
        if (after < 1) throw CommandError("WRITES must be 1 or more");
        // The goal is fixed when the command is given: after 10 writes, a WRITES of 3 sets it to
        // 13. SIGKILL cannot be caught, so no destructor or exit handler runs, and the storage
        // stays as the last write left it.
        StoredSettings::afterWrite([last = StoredSettings::writes() + after] {
            if (StoredSettings::writes() >= last) std::raise(SIGKILL);
        });
    } else if (verb == Fail) {
        const bool failing = words.choice({"off", "on"}) == 1;
        words.end();
        StoredSettings::failWrites(failing);
    } else {
        words.end();
    }
    return {{"writes", StoredSettings::writes()}};
}

}  // namespace ironlane::drive
