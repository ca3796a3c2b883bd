/*
 * Builds a tree of widgets depth first from a layout and leaves behind the handlers that keep it
 * in step with its controllers. Each widget is attached to its parent before its conditions are
 * resolved, because they look for controllers among the panels above. Settings are applied in two
 * parts, around the building of the children. Followers share ownership of the component, so they
 * can go on reading it after the builder is gone.
 */
#include "platform/ui/layout_builder.h"

#include "platform/device/log.h"
#include "platform/ui/layout_settings.h"
#include "platform/ui/settings.h"
#include "platform/ui/widgets.h"

namespace ironlane::ui {
namespace {

/// A condition whose controller has been found.
struct PageTest {
    Ref<Controller> controller;
    // Points into the layout, which has to outlive the test; PageFollower sees to that by sharing
    // it.
    const std::vector<int>* pages;

    PageTest(Widget& widget, const Condition& condition) : pages(&condition.pages) {
        Widget* holder = &widget;
        // 0 levels means the widget itself, 2 its parent's parent. The holder must be a panel, and
        // the widget must already be attached.
        for (int level = 0; level < condition.levelsUp; ++level) holder = holder->parent();
        controller = holder->as<Panel>()->controller(condition.controller);
    }

    // A controller that no longer exists never holds.
    bool holds() const { return controller && std::ranges::count(*pages, controller->index()) > 0; }
};

/// Keeps one widget as the pages of its controllers want it.
class PageFollower {
public:
    PageFollower(Widget& widget, std::shared_ptr<const Layout> source) : widget(widget), layout(std::move(source)) {
        for (const Condition& condition : layout->shownWhen) shownTests.emplace_back(widget, condition);
        for (const Rule& rule : layout->rules) ruleTests.emplace_back(widget, rule.condition);
        // Starts as if the fallbacks were in place, so the first follow applies only what a rule
        // overrides.
        for (const Setting& fallback : layout->fallbacks) applied.push_back(&fallback);
    }

    std::vector<PageTest> tests() const {
        std::vector<PageTest> all = shownTests;
        all.insert(all.end(), ruleTests.begin(), ruleTests.end());
        return all;
    }

    /// Sets only what the pages have changed, which leaves alone what the game has set meanwhile.
    void follow() {
        // Every condition must hold here. A widget without any keeps its flag untouched.
        if (!shownTests.empty()) widget.setOnPage(std::ranges::all_of(shownTests, &PageTest::holds));
        for (std::size_t index = 0; index < applied.size(); ++index) {
            const Setting& wanted = winner(layout->fallbacks[index]);
            // Compares which setting wins, not its value, so moving between two rules with equal
            // values applies it again.
            if (applied[index] == &wanted) continue;
            applied[index] = &wanted;
            applySetting(widget, wanted);
        }
    }

private:
    const Setting& winner(const Setting& fallback) const {
        // Goes from the last rule to the first. If rules 0 and 2 hold, rule 2 decides the
        // properties that it sets, and rule 0 those that it lacks.
        for (std::size_t rule = ruleTests.size(); rule-- > 0;) {
            const auto& settings = layout->rules[rule].settings;
            const auto found = std::ranges::find(settings, fallback.property, &Setting::property);
            if (found != settings.end() && ruleTests[rule].holds()) return *found;
        }
        return fallback;
    }

    Widget& widget;  ///< Owns the handlers that call this.
    std::shared_ptr<const Layout> layout;
    std::vector<PageTest> shownTests;
    std::vector<PageTest> ruleTests;
    std::vector<const Setting*> applied;  ///< One for each fallback.
};

}  // namespace

Widget& LayoutBuilder::build(const std::shared_ptr<const Layout>& component, const Creators& creators) {
    return LayoutBuilder(component, creators).add(*component, nullptr);
}

Widget& LayoutBuilder::instantiate(const Layout& layout) const {
    if (const auto creator = creators.find(layout.url); creator != creators.end()) {
        // A creator registered for the component's URL takes precedence over the plain kind. If
        // its widget doesn't suit, that is destroyed and the plain one is built below.
        Panel& made = creator->second();
        // The layout's settings rely on its kind.
        if (layout.kind == WidgetKind::Panel || (layout.kind == WidgetKind::Button && made.as<Button>())) return made;
        Log::error("the creator of {} makes another kind of widget", layout.url);
        made.destroyNow();
    }
    switch (layout.kind) {
    case WidgetKind::Panel: break;
    case WidgetKind::Button: return make<Button>();
    case WidgetKind::Progress: return make<ProgressBar>();
    case WidgetKind::Combo: return make<ComboBox>();
    case WidgetKind::List: return make<List>();
    case WidgetKind::Loader: return settings().makeLoader ? settings().makeLoader() : make<Loader>();
    case WidgetKind::Label: return make<Label>();
    case WidgetKind::Input: return make<TextInput>();
    case WidgetKind::Image: return make<Image>();
    case WidgetKind::Graph: return make<Graph>();
    case WidgetKind::Model: return make<ModelLoader>();
    }
    return make<Panel>();
}

Widget& LayoutBuilder::add(const Layout& layout, Panel* parent) {
    Widget& widget = instantiate(layout);
    // Taken before the children join the list, because tracks count from here: the panel is 0, its
    // first child 1 and that child's own first child 2.
    const std::size_t place = built.size();
    built.push_back(&widget);
    widget.setName(layout.name);
    if (layout.guest) Panel::markGuest(widget);
    if (parent) parent->addChild(widget);

    auto setting = layout.settings.begin();
    // Relies on the settings being sorted by property. The same iterator goes on after the
    // children with those from Cells onwards.
    for (; setting != layout.settings.end() && setting->property < Property::Cells; ++setting)
        applySetting(widget, *setting);
    Panel* panel = widget.as<Panel>();
    if (panel) {
        panel->setGroup(layout.url.empty());
        // Must come before the children, whose conditions look these controllers up while they are
        // being added.
        for (const ControllerLayout& controller : layout.controllers)
            panel->addController(controller.name, controller.pages);
        for (const Layout& child : layout.children) add(child, panel);
        // Needs the children, as a track may drive any widget below the panel.
        addTransitions(layout, *panel, place);
    }
    for (; setting != layout.settings.end(); ++setting) applySetting(widget, *setting);
    if (!layout.shownWhen.empty() || !layout.rules.empty()) followPages(layout, widget);
    // Last, so a panel hears of it when its settings are in place, and after the panels inside it.
    if (panel) panel->onBuilt();
    return widget;
}

void LayoutBuilder::addTransitions(const Layout& layout, Panel& panel, std::size_t firstWidget) const {
    for (const TransitionLayout& plan : layout.transitions) {
        Transition& transition = panel.addTransition(plan.name, plan.repeat, plan.automatic);
        for (const TrackLayout& track : plan.tracks) {
            // For a panel at place 5, target 2 is the widget at 7. A target past the end of the
            // list throws.
            Widget* target = built.at(firstWidget + track.target);
            const auto drive = [target, property = track.property](float value) {
                applyNumber(*target, property, value);
            };
            transition.addTrack(track.keys, {target, drive});
        }
    }
}

void LayoutBuilder::followPages(const Layout& layout, Widget& widget) const {
    // Points to this one layout but shares ownership of the whole component, which keeps the
    // nested layout alive.
    const auto follower = std::make_shared<PageFollower>(widget, std::shared_ptr<const Layout>(component, &layout));
    const Action follow{&widget, [follower] { follower->follow(); }};
    for (const PageTest& test : follower->tests()) {
        // Several conditions can name the same controller; one entry is enough, as follow checks
        // them all.
        if (!test.controller->followers.contains(follow)) test.controller->followers.add(follow);
    }
    // Brings the widget in line with the pages selected now, since followers are called only on a
    // change.
    follow();
}

}  // namespace ironlane::ui
