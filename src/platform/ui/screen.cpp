/*
 * Joins the UI to the display, the input and the frame. The constructor hooks three steps into the
 * engine's stages: input becomes press, move and lift calls, then animations advance and widgets
 * settle, then the game's root is drawn with the overlay on top. A press stores the touched widget
 * and its ancestors as a chain, which the rest of the touch uses to raise events, find a scroller
 * and decide on a click. Handlers may destroy widgets at any point, so the references in that
 * chain are tested before use.
 */
#include "platform/ui/screen.h"

#include <chrono>
#include <ranges>
#include <utility>

#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/scene_drawing.h"
#include "platform/scene/engine.h"
#include "platform/scene/globals.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_input.h"

namespace ironlane::ui {
namespace {

constexpr float scrollSlack = 16;  ///< UI units that a finger moves before it scrolls.
constexpr float clickSlack = 50;   ///< How far a finger may slide off what it pressed and still click it.
/// Rows along the inner edge of a widget that hides the scene, where its soft edge may let the scene show through.
constexpr int softEdgeRows = 2;
/// Painting ahead takes about this much of a frame, so that it never makes one long.
constexpr std::chrono::milliseconds preparingShare{3};

/// Its own opacity and that of everything it lies in.
float opacityOnScreen(const Widget& widget) {
    float alpha = 1;
    for (const Widget* node = &widget; node; node = node->parent()) alpha *= node->alpha();
    return alpha;
}

}  // namespace

Screen& screen() {
    return global<Screen>();
}

Screen::Screen() {
    fitDisplay();
    Engine::addToStage(Stage::UiEvents, {this, &Screen::readInput});
    Engine::addToStage(Stage::UiUpdate, {this, &Screen::update});
    Engine::addToStage(Stage::DrawUi, {this, &Screen::draw});
}

void Screen::fitDisplay() {
    const Vector2 display = max(Vector2(device().screenWidth, device().screenHeight), 1.0f);
    // The smaller ratio wins, so the root meets its least size on both axes and grows on the
    // other. A display of 1536 by 3000 gives 2 pixels to a unit and a root of 768 by 1500. The
    // lower bound of 1 above keeps this from reaching 0, by which the sizes are divided.
    pixels = std::min(display.x / smallestSize.x, display.y / smallestSize.y);
    gameRoot.setSize(display / pixels);
    systemRoot.setSize(display / pixels);
}

Vector2 Screen::screenToRoot(Vector2 point) const {
    return pixelToRoot({point.x, static_cast<float>(device().screenHeight) - point.y});
}

void Screen::showModal(Widget& widget) {
    // A touch that is going on ends here without a click, so it can't act on what the modal now
    // hides.
    cancelTouch();
    std::erase_if(modals, [](const Ref<Widget>& modal) { return !modal; });
    modals.emplace_back(widget);
    widget.fillParent();
    widget.setOpaque(true);
    systemRoot.addChild(widget);
}

bool Screen::hasModal() const {
    return std::ranges::any_of(modals, [](const Widget* modal) { return modal && modal->isShownOnScreen(); });
}

Widget* Screen::hitTest(Vector2 point) {
    // The overlay is asked first. While the engine is suspended only the overlay can be hit.
    if (Widget* hit = systemRoot.hitTest(point)) return hit;
    return Engine::isSuspended() || !gameRoot.touchable() ? nullptr : gameRoot.hitTest(point);
}

void Screen::readInput() {
    fitDisplay();
    // Cleared one frame late: a touch that was lifted in the last frame counts for the whole of
    // that frame.
    touchOverUi &= touching;
    // A copy is walked, as handlers run inside the loop.
    for (const Touch& touch : std::vector(Input::touches())) {
        const Vector2 point = screenToRoot(touch.position);
        // One finger is followed at a time. Others are ignored until it lifts or its touch is
        // cancelled; then the next finger to land takes over.
        if (touch.phase == Touch::Phase::Began && (!touching || touch.finger == fingerId)) {
            fingerId = touch.finger;
            press(point);
        }
        if (touch.finger != fingerId) continue;
        if (touch.phase == Touch::Phase::Moved) move(point);
        if (touch.phase == Touch::Phase::Ended) lift(point);
    }
    // Focus goes before the keys are read, so an input that is left by Return gets no text from
    // that frame.
    if (typing && (Input::wentDown(Key::Return) || !typing->isShownOnScreen())) setFocus(nullptr);
    if (typing && Input::wentDown(Key::Backspace)) typing->eraseLast();
    if (typing) typing->type(Input::typedText());
}

void Screen::update() {
    Transition::advanceAll();
    Motion::advanceAll();
    Widget::settle();
    // Comes last, since it measures the covers where this frame's animations have put them.
    coverScene();
}

void Screen::hideSceneUnder(Widget& widget) {
    std::erase_if(sceneCovers, [](const Ref<Widget>& cover) { return !cover; });
    sceneCovers.emplace_back(widget);
}

void Screen::coverScene() {
    int top = 0, bottom = 0;
    windowsCovered = {};
    const Vector2 size = systemRoot.size();
    for (const Widget* cover : sceneCovers) {
        // Opacity is multiplied up through the ancestors, so a cover in a half-faded window hides
        // nothing.
        if (!cover || !cover->isShownOnScreen() || !cover->coversItsRect() || opacityOnScreen(*cover) < 1) continue;
        const Affine map = cover->toRoot();
        // A turned or skewed widget fills only part of its bounds, so its rows can't be left out.
        if (map.xAxis.y != 0 || map.yAxis.x != 0) continue;
        const Rect area = cover->boundsInRoot();
        // Half a pixel in UI units, which forgives rounding at the edges.
        const float slack = 0.5f / pixels;
        if (area.x > slack || area.x + area.width < size.x - slack) continue;
        // At 2 pixels to a unit, a strip 100 units high at the top covers 200 - 2 = 198 rows. A
        // very thin strip can come out negative, which the maximum with 0 below drops.
        const int rowsFromTop = area.y <= slack ? static_cast<int>((area.y + area.height) * pixels) - softEdgeRows : 0;
        const int rowsFromBottom =
            area.y + area.height >= size.y - slack ? static_cast<int>((size.y - area.y) * pixels) - softEdgeRows : 0;
        top = std::max(top, rowsFromTop);
        bottom = std::max(bottom, rowsFromBottom);
        // The overlay is drawn after the game's windows, so what it hides of them needn't be painted either.
        if (cover->isInside(systemRoot)) windowsCovered = max(windowsCovered, glm::ivec2(rowsFromTop, rowsFromBottom));
    }
    // Set even when both are 0, so the rows are given back once no cover is shown.
    setCoveredRows(top, bottom);
}

void Screen::draw() {
    if (!Display::isOpen()) return;
    fitDisplay();
    Widget::settle();
    Painter& painter = global<Painter>();
    painter.beginFrame();
    // Uses the rows that the update stage found. The overlay gets no such limit, as nothing is
    // drawn over it.
    painter.drawRoot(gameRoot, pixels, windowsCovered);
    painter.drawRoot(systemRoot, pixels);
    // The scene leaves the rows under opaque strips to the UI alone.
    painter.endFrame(coveredRows());
}

bool Screen::prepare(Widget& widget) {
    // With no display there is nothing to paint, and true lets a caller that repeats until all is
    // painted stop.
    if (!Display::isOpen()) return true;
    fitDisplay();
    Widget::settle();
    return global<Painter>().prepare(widget, pixels, preparingShare);
}

void Screen::press(Vector2 point) {
    cancelTouch();
    finger = pressPoint = point;
    touching = mayClick = true;
    Widget* const hit = hitTest(point);
    touchOverUi = hit != nullptr;
    pressedChain.clear();
    for (Widget* widget = hit; widget; widget = widget->parent()) pressedChain.emplace_back(widget);
    setFocus(hit ? hit->as<TextInput>() : nullptr);
    // Taken off before the touch handlers run. A popup that lasts until the lift is left for
    // `lift` to close.
    if (shownPopup && !popupUntilLift && !(hit && hit->isInside(*shownPopup))) hidePopup();
    // A finger that lands on a coasting list only stops it: the touch can no longer click, and the
    // widgets under it aren't pressed.
    if (grabScroller(&Scroller::isCoasting)) return;

    const auto chain = pressedChain;
    // Capture runs from the root inward, the steps after it from the touched widget outward. A
    // handler that cancels the touch here keeps the buttons from being pressed.
    for (Widget* widget : chain | std::views::reverse) {
        if (widget) widget->onTouchCapture();
    }
    for (Widget* widget : chain) {
        if (widget && touching) widget->onPressed(true);
    }
    raise(&Widget::onTouchBegin);
}

void Screen::move(Vector2 point) {
    if (!touching) return;
    const Vector2 step = point - std::exchange(finger, point);
    if (dragged) dragged->setPosition(dragged->position() + step);
    // A scroll begins only when no widget is dragged, and gets the latest step, not the whole way.
    // Pressed at 100 and moved to 110, then 120, the finger passes the slack of 16 on the second
    // move and scrolls by 10.
    if (scrolled || (!dragged && beginScroll(point - pressPoint))) scrolled->drag(step[scrolled->axis()]);
    raise(&Widget::onTouchMove);
}

bool Screen::beginScroll(Vector2 travel) {
    const int axis = std::abs(travel.y) >= std::abs(travel.x) ? 1 : 0;
    if (std::abs(travel[axis]) < scrollSlack) return false;
    // A list that fits its panel has no range and is passed over, so a longer list around it can
    // take the touch.
    return grabScroller([axis](const Scroller& scroller) { return scroller.axis() == axis && scroller.range() > 0; });
}

bool Screen::grabScroller(const std::function<bool(const Scroller&)>& suits) {
    for (Widget* widget : pressedChain) {
        const Panel* panel = widget ? widget->as<Panel>() : nullptr;
        Scroller* scroller = panel ? panel->scroller() : nullptr;
        if (!scroller || !suits(*scroller)) continue;
        // Also rules out the click, so a scroll never ends in one.
        releaseButtons();
        scrolled = scroller;
        scroller->grab();
        return true;
    }
    return false;
}

void Screen::lift(Vector2 point) {
    if (!touching) return;
    finger = point;
    // Read before `cancelTouch`, which clears it.
    const bool clicks = mayClick;
    const Widget* const under = hitTest(point);
    // Done before the click is sent, so a popup that a click handler opens isn't closed by the
    // same lift.
    if (shownPopup && popupUntilLift && !(touched() && touched()->isInside(*shownPopup))) hidePopup();
    cancelTouch();
    raise(&Widget::onTouchEnd);
    if (!clicks || !under) return;

    // The click goes to whatever holds both ends of the touch, unless something has come in between or switched it off.
    const bool slipped = distance(point, pressPoint) < clickSlack && touched() && touched()->isShownOnScreen() &&
                         hitTest(pressPoint) == touched();
    std::vector<Ref<Widget>> clicked = pressedChain;
    // A press on a button's label that lifts on its icon clicks the button and its ancestors, but
    // not the label. A finger that slid 30 units onto another widget is within the slack of 50 and
    // still clicks the whole chain.
    std::erase_if(clicked, [&](const Widget* widget) { return !widget || !(slipped || under->isInside(*widget)); });
    for (Widget* widget : clicked) {
        if (widget) widget->onTapped();
    }
}

void Screen::cancelTouch() {
    // The flag drops first, so a second call, even from a handler below, returns at once. The
    // chain is kept, because `lift` still raises the end of the touch on it.
    if (!std::exchange(touching, false)) return;
    releaseButtons();
    dragged = nullptr;
    if (Scroller* scroller = std::exchange(scrolled, {})) scroller->release();
}

void Screen::releaseButtons() {
    mayClick = false;
    for (Widget* widget : pressedChain) {
        if (widget) widget->onPressed(false);
    }
}

void Screen::raise(HandlerList<> Widget::*event) {
    // Walks a copy, since a handler may start a new touch and refill the chain.
    for (Widget* widget : std::vector(pressedChain)) {
        if (widget) (widget->*event)();
    }
}

void Screen::startDrag(Widget& widget) {
    if (touching) dragged = widget;
}

void Screen::setFocus(TextInput* input) {
    if (typing) typing->setFocused(false);
    typing = input;
    if (typing) typing->setFocused(true);
}

void Screen::showPopup(Widget& popup, const Widget& target, bool upward, bool untilLift, bool dispose) {
    // Showing the same popup again must not hide it first, as that could destroy it.
    if (shownPopup != &popup) hidePopup();
    shownPopup = popup;
    popupUntilLift = untilLift;
    popupDisposes = dispose;
    gameRoot.addChild(popup);
    const Rect beside = target.boundsInRoot();
    const float below = beside.y + beside.height;
    // A popup 200 wide beside a target at 700 that is 60 wide would reach 900 on a root of 768, so
    // their right edges are lined up and it starts at 560.
    const bool overhangs = beside.x + popup.width() > gameRoot.width();
    // Too little room below turns it upward even when that wasn't asked for.
    upward |= below + popup.height() > gameRoot.height();
    popup.setPosition({overhangs ? beside.x + beside.width - popup.width() : beside.x,
                       upward ? beside.y - popup.height() - 1 : below});
}

void Screen::hidePopup() {
    // The reference is emptied first, so a call made while the popup goes finds nothing to hide.
    if (Widget* popup = std::exchange(shownPopup, {})) popupDisposes ? popup->destroyNow() : popup->removeFromParent();
}

}  // namespace ironlane::ui
