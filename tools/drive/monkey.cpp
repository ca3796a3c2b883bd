/*
 * Plays the game by random input, one action after another with a short wait between them. Each
 * action is drawn by weight, except that a run is mostly steered by long drags. Every choice comes
 * from the monkey's own generator, so the same seed gives the same draws as long as the game
 * behaves the same.
 */
#include "drive/monkey.h"

#include "drive/reports.h"
#include "drive/widgets.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/wall_clock.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/ui/button.h"
#include "platform/ui/paths.h"
#include "platform/ui/screen.h"

namespace ironlane::drive {
namespace {

constexpr int racingPercent = 85;
constexpr int longestRacingDrag = 8;  ///< Seconds.

/// The centres of what is clickable and not covered.
std::vector<Vector2> touchableButtons() {
    std::vector<Vector2> centres;
    for (ui::Panel* top : {&ui::screen().root(), &ui::screen().overlay()}) {
        for (ui::Widget* widget : ui::shownWidgets(*top)) {
            if (!widget->as<ui::Button>() && widget->onClick.empty()) continue;
            const Vector2 centre = toFractions(widget->centreInRoot());
            // The widget must itself be what a touch at its centre would reach. One that is
            // covered there is left out, even if its edges are free.
            if (isOnDisplay(centre) && touchedAtCentre(*widget) == widget) centres.push_back(centre);
        }
    }
    return centres;
}

}  // namespace

std::set<std::string> Monkey::play(int actions) {
    const AdOutcome ads = adMediation().outcome;
    std::set<std::string> seen;
    for (int done = 0; done < actions; ++done) {
        act();
        // Often too short for an animation to end, which is where faults hide.
        rig.wait(random.range(0.0f, 0.4f));
        // The loop keeps the returned list alive, so its names can be moved out. A window that
        // opens and closes again before this point goes unrecorded.
        for (std::string& window : openWindows()) seen.insert(std::move(window));
    }
    adMediation().outcome = ads;
    return seen;
}

void Monkey::act() {
    constexpr std::pair<int, void (Monkey::*)()> percentages[]{
        {60, &Monkey::tapButton}, {6, &Monkey::tapAnywhere},    {8, &Monkey::swipe},     {7, &Monkey::pressBack},
        {10, &Monkey::wait},      {3, &Monkey::leaveAndReturn}, {3, &Monkey::jumpClock}, {3, &Monkey::changeAds}};
    // The only button of a run is its pause, so without this few runs would reach their end.
    if (UIManager::Singleton().GetTopWindow() == "BattleWindow" && random.range(0, 100) < racingPercent)
        return drag(longestRacingDrag);
    // The percentages must add up to 100, or some draws would do nothing. A draw of 70 falls to
    // 10, then 4, then -4, and so picks the third entry, the swipe.
    int draw = random.range(0, 100);
    for (const auto& [percent, action] : percentages) {
        if ((draw -= percent) < 0) return (this->*action)();
    }
}

void Monkey::tapButton() {
    const std::vector<Vector2> buttons = touchableButtons();
    // With no button to hit, it taps anywhere, and so never indexes an empty list.
    rig.tap(buttons.empty() ? anyPoint() : buttons[random.range(0, static_cast<int>(buttons.size()))]);
}

void Monkey::drag(int longestSeconds) {
    const Vector2 from = anyPoint();
    const Vector2 to = anyPoint();
    const int frames = random.range(3, longestSeconds * Rig::framesPerSecond);
    rig.press(from);
    // Counts from 1, so the first move already leaves the pressed point and the last one ends
    // exactly on `to`.
    for (int frame = 1; frame <= frames; ++frame) rig.move(glm::mix(from, to, static_cast<float>(frame) / frames));
    rig.lift();
}

void Monkey::leaveAndReturn() {
    Engine::setFocus(false);
    // A frame without focus, so that the game notices the absence before the focus returns. Half
    // the time the clock jumps meanwhile, as after a long break.
    rig.step();
    if (random.range(0, 2) == 0) jumpClock();
    Engine::setFocus(true);
}

void Monkey::jumpClock() {
    constexpr double jumps[]{90, 600, 7200, 86400, 8 * 86400, -600, -86400};
    WallClock::advance(jumps[random.range(0, static_cast<int>(std::size(jumps)))]);
}

void Monkey::changeAds() {
    using enum AdOutcome;
    // Repeated entries are weights: an ad is watched in three of six draws.
    constexpr AdOutcome outcomes[]{Watch, Watch, Watch, Skip, Fail, None};
    adMediation().outcome = outcomes[random.range(0, static_cast<int>(std::size(outcomes)))];
}

Vector2 Monkey::anyPoint() {
    const float x = random.range(0.0f, 1.0f);
    return {x, random.range(0.0f, 1.0f)};
}

}  // namespace ironlane::drive
