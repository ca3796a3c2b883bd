/*
 * Turns baked settings into calls on live widgets. applySetting sends text styling to a label,
 * offers the rest to applyToPanel when the widget is a panel, and handles what the panel declines,
 * down to applyNumber, which also serves callers that have just one number. Settings build on what
 * earlier ones left behind, such as the backdrop, the flow or the list's cell URL, so their order
 * matters.
 */
#include "platform/ui/layout_settings.h"

#include "platform/ui/paths.h"
#include "platform/ui/widgets.h"

namespace ironlane::ui {
namespace {

// Colours lie end to end as four floats each, so index 1 reads numbers 4 to 7. The bounds check
// covers the first channel; the caller must supply the three after it.
Color colorAt(const Setting& setting, std::size_t index = 0) {
    const float* channel = &setting.numbers.at(index * 4);
    return {channel[0], channel[1], channel[2], channel[3]};
}

// Baked enums arrive as floats, so 2.0 becomes the enumerator whose value is 2.
template <class Enum>
Enum choice(float index) {
    return static_cast<Enum>(static_cast<int>(index));
}

/// The widget itself, or for a panel its backdrop.
template <class T>
T& face(Widget& widget) {
    Panel* panel = widget.as<Panel>();
    // A widget that isn't a panel must already be a T, or the reference cast throws std::bad_cast.
    if (!panel) return dynamic_cast<T&>(widget);
    // A backdrop of another kind is replaced, so on a panel a Shape setting after an Image setting
    // takes the image's place.
    if (!dynamic_cast<T*>(panel->backdrop())) panel->setBackdrop(make<T>());
    return static_cast<T&>(*panel->backdrop());
}

/// The label itself, or the title of a panel.
Label* labelOf(Widget& widget) {
    const Panel* panel = widget.as<Panel>();
    if (!panel) return widget.as<Label>();
    Widget* title = panel->child("title");
    // A title that is itself a panel is searched for its own title in turn. A chain that ends
    // without a label gives null.
    return title ? labelOf(*title) : nullptr;
}

void applyPlacement(Widget& widget, const std::vector<float>& numbers) {
    const Panel* panel = widget.as<Panel>();
    // The natural size is read at this moment, so the image has to be set before the placement.
    // Without an image, or with a nine-slice one, it is zero and the baked size stands.
    const auto* image = dynamic_cast<Image*>(panel ? panel->backdrop() : &widget);
    const Vector2 natural = image && !image->isNineSlice() ? image->naturalSize() : Vector2();
    for (int axis : {0, 1}) {
        const float* own = &numbers.at(axis * Setting::numbersPerAxis);
        const float* other = &numbers.at((1 - axis) * Setting::numbersPerAxis);
        Placing placing{{own[0], own[1]}, own[2], {own[3], own[4]}, choice<Sizing>(own[5]) == Sizing::FitContent};
        if (choice<Sizing>(own[5]) == Sizing::Natural && natural.x > 0) {
            const bool otherIsFixed = choice<Sizing>(other[5]) == Sizing::Given && other[4] == 0;
            // With the other axis fixed the image keeps its proportions: a natural 200 by 100 and
            // a given height of 50 make the width 200 * 50 / 100 = 100. Otherwise the axis takes
            // its plain natural length.
            placing.size = {natural[axis] * (otherIsFixed ? other[3] / natural[1 - axis] : 1)};
        }
        widget.setPlacing(axis, placing);
    }
}

/// Walks "controller/page/controller/page...".
void forEachPage(const std::string& text, const std::function<void(const std::string&, const std::string&)>& visit) {
    const auto parts = splitPath(text);
    // Steps by pairs: "a/1/b/2" visits (a, 1) and (b, 2). A last name without a page is skipped.
    for (std::size_t at = 0; at + 1 < parts.size(); at += 2) visit(parts[at], parts[at + 1]);
}

void linkButton(Button& button, const std::string& name, const std::string& page) {
    // The search starts at the parent, so the button must be in its tree by now. The nearest
    // ancestor with that controller wins; if none has it, the button stays unlinked.
    for (const Panel* panel = button.parent(); panel; panel = panel->parent()) {
        if (Controller* controller = panel->controller(name)) return button.linkToPage(*controller, page);
    }
}

void applyToStyle(TextStyle& style, const Setting& setting) {
    const float value = setting.numbers.at(0);
    switch (setting.property) {
    case Property::Font: style.size = value; break;
    case Property::Color: style.color = colorAt(setting); break;
    case Property::Stroke: style.stroke = value; break;
    case Property::StrokeColor: style.strokeColor = colorAt(setting); break;
    case Property::Align: style.align = choice<Align>(value); break;
    // Baked 0, 1 and 2 become 0, 0.5 and 1.
    case Property::VerticalAlign: style.verticalAlign = value / 2; break;
    case Property::Bold: style.bold = value != 0; break;
    case Property::Wrap: style.wrap = value != 0; break;
    case Property::Rich: style.rich = value != 0; break;
    default: break;
    }
}

void applyToFlow(Panel& panel, const Setting& setting) {
    // Changes a copy and sets it back whole, so a Gap leaves an earlier Flow or Pad as it was.
    Flow flow = panel.flow();
    const float value = setting.numbers.at(0);
    if (setting.property == Property::Flow) {
        flow.kind = choice<Flow::Kind>(value);
        // This overwrites an earlier Justify, so for a grid that setting must come after Flow.
        if (flow.kind == Flow::Kind::Grid) flow.justify = 0.5f;
    }
    // A single number serves for both gaps; 4 and 8 give {4, 8}.
    if (setting.property == Property::Gap) flow.gap = {value, setting.numbers.back()};
    if (setting.property == Property::Pad) flow.padding = value;
    if (setting.property == Property::Justify) flow.justify = value / 2;
    panel.setFlow(flow);
}

/// False for a property that isn't a panel's own.
bool applyToPanel(Panel& panel, const Setting& setting) {
    // Settings that carry just text have no numbers, so 0 stands in for them here.
    const float value = setting.numbers.empty() ? 0 : setting.numbers[0];
    switch (setting.property) {
    case Property::Flow:
    case Property::Gap:
    case Property::Pad:
    case Property::Justify: applyToFlow(panel, setting); break;
    case Property::Scroll: panel.makeScrollable(static_cast<int>(value)); break;
    case Property::Clip: panel.setClipping(value != 0); break;
    case Property::Mask:
    case Property::Hole: panel.setMask(panel.child(setting.text), setting.property == Property::Hole); break;
    case Property::Url: panel.as<Loader>()->setUrl(setting.text); break;
    case Property::Cell: panel.as<List>()->setCellUrl(setting.text); break;
    case Property::Cells:
        // addCell uses the URL that the list has now, so Cell must be applied before Cells.
        for (int count = 0; count < static_cast<int>(value); ++count) panel.as<List>()->addCell();
        break;
    case Property::Pages:
        // Unlike Link, which searches outwards from the button, this needs the controller on the
        // panel itself.
        forEachPage(setting.text, [&](auto& name, auto& page) { panel.controller(name)->setPage(page); });
        break;
    case Property::Link:
        forEachPage(setting.text, [&](auto& name, auto& page) { linkButton(*panel.as<Button>(), name, page); });
        break;
    case Property::Max: panel.as<ProgressBar>()->setMax(value); break;
    case Property::Value: panel.as<ProgressBar>()->setValue(value); break;
    case Property::Format: panel.as<ProgressBar>()->setFormat(choice<ProgressBar::Format>(value)); break;
    default: return false;
    }
    return true;
}

}  // namespace

void applyNumber(Widget& widget, Property property, float value) {
    switch (property) {
    // The other axis is read back and passed along, so X and Y can be driven independently.
    case Property::ShiftX: return widget.setShift({value, widget.shift().y});
    case Property::ShiftY: return widget.setShift({widget.shift().x, value});
    case Property::Width: return widget.setWidth(value);
    case Property::Height: return widget.setHeight(value);
    case Property::Scale: return widget.setScale(value);
    case Property::ScaleX: return widget.setScale({value, widget.scale().y});
    case Property::ScaleY: return widget.setScale({widget.scale().x, value});
    case Property::Rotation: return widget.setRotation(value);
    case Property::Alpha: return widget.setAlpha(clamp01(value));
    case Property::Amount: return widget.setFillAmount(value);
    case Property::Radius: return widget.setCornerRadius(value);
    case Property::Grey: return widget.setGreyed(value != 0);
    // A negative number hides the widget, whereas Grey, Touch and Opaque take any non-zero number
    // as on.
    case Property::Visible: return widget.setVisible(value > 0);
    case Property::Touch: return widget.setTouchable(value != 0);
    case Property::Opaque: return widget.setOpaque(value != 0);
    case Property::Order: return widget.setSortingOrder(static_cast<int>(value));
    case Property::Cut: return widget.setCut(choice<Cut>(value));
    case Property::Border: face<Graph>(widget).border = value; return;
    case Property::Fit: face<Image>(widget).fit = choice<Fit>(value); return;
    case Property::Digits: widget.as<TextInput>()->digitsOnly = value != 0; return;
    case Property::MaxLength: widget.as<TextInput>()->maxLength = static_cast<int>(value); return;
    case Property::Flip:
        // The number is a pair of bits: 1 flips x, 2 flips y and 3 flips both.
        face<Image>(widget).flipX = static_cast<int>(value) & 1;
        face<Image>(widget).flipY = static_cast<int>(value) & 2;
        return;
    default: return;
    }
}

void applySetting(Widget& widget, const Setting& setting) {
    // Relies on the order of the enum: Font and what follows it are taken for text styles. A
    // property of another kind placed after Font would end here without effect.
    if (setting.property >= Property::Font) {
        if (Label* label = labelOf(widget)) applyToStyle(label->restyle(), setting);
        return;
    }
    if (Panel* panel = widget.as<Panel>(); panel && applyToPanel(*panel, setting)) return;
    switch (setting.property) {
    case Property::Image:
        face<Image>(widget).setIcon(setting.text);
        // Asked after setIcon, because the new image decides. An Opaque setting of 0 must come
        // after Image or Shape to hold.
        if (face<Image>(widget).isNineSlice()) widget.setOpaque(true);
        return;
    case Property::Shape:
        face<Graph>(widget).topColor = colorAt(setting, 0);
        face<Graph>(widget).bottomColor = colorAt(setting, 1);
        return widget.setOpaque(true);
    case Property::BorderColor: face<Graph>(widget).borderColor = colorAt(setting); return;
    case Property::Placement: return applyPlacement(widget, setting.numbers);
    case Property::Pivot: return widget.setPivot({setting.numbers.front(), setting.numbers.back()});
    case Property::Tint: return widget.setTint(colorAt(setting));
    case Property::Data: widget.data = setting.text; return;
    case Property::Icon: return widget.setIcon(setting.text);
    case Property::Prompt: return widget.as<TextInput>()->setPrompt(setting.text);
    case Property::Text:
        return setting.numbers.empty() ? widget.setText(setting.text)
                                       : widget.setTextId(static_cast<int>(setting.numbers[0]));
    default: return applyNumber(widget, setting.property, setting.numbers.at(0));
    }
}

}  // namespace ironlane::ui
