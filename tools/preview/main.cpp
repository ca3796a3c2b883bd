/*
 * Builds one UI component without starting the game and writes a picture of it. preview() opens a
 * display, loads the tables and the UI, puts the component on the main layer, applies the changes
 * from the command line, lets some frames pass and draws once. Pages, texts and icons that match
 * nothing are logged, and the picture is made all the same. The exit code tells whether it was
 * written.
 */
#include <CLI/CLI.hpp>

#include "data/config/configs_manager.h"
#include "data/table_extension.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/render/display.h"
#include "platform/scene/engine.h"
#include "platform/ui/packages.h"
#include "platform/ui/paths.h"
#include "platform/ui/screen.h"
#include "platform/ui/settings.h"
#include "platform/ui/widgets.h"

namespace ironlane {
namespace {

constexpr float frameTime = 1.0f / 60;

struct Options {
    std::string url;
    std::string file;
    std::string language = "english";
    std::vector<std::string> pages, texts, icons;
    std::pair<int, int> size{540, 1170};
    int cells = 4;
    float seconds = 1;
};

/// Calls `change` with the widget and the value of each "path=value".
void forEachAssignment(ui::Panel& component, const std::vector<std::string>& assignments,
                       const std::function<void(ui::Widget&, const std::string&)>& change) {
    for (const std::string& assignment : assignments) {
        // Splits at the first equals sign, so a value may contain more of them: "title=a=b" sets
        // "a=b" on title.
        const std::size_t equals = assignment.find('=');
        ui::Widget* widget = ui::findByPath(component, assignment.substr(0, equals));
        widget ? change(*widget, assignment.substr(equals + 1)) : Log::error("nothing at {}", assignment);
    }
}

void fillLists(ui::Widget& widget, int cells) {
    auto* list = widget.as<ui::List>();
    // The count is 0 for a widget that is no list and for a list that has cells already, so those
    // stay as they are.
    for (int missing = list && list->childCount() == 0 ? cells : 0; missing > 0; --missing) list->addCell();
    if (const auto* panel = widget.as<ui::Panel>()) {
        // Runs after the cells were added, so lists inside the new cells are filled too: with 4
        // cells, an empty list of empty lists ends up with 16 inner cells.
        for (ui::Widget* child : panel->children()) fillLists(*child, cells);
    }
}

void selectPage(ui::Panel& component, const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    bool found = false;
    // A std::function, because the lambda has to call itself by name.
    const std::function<void(ui::Widget&)> visit = [&](ui::Widget& widget) {
        const auto* panel = widget.as<ui::Panel>();
        if (!panel) return;
        ui::Controller* controller = panel->controller(assignment.substr(0, equals));
        // The page is looked for first, so a controller of the same name that lacks it keeps its
        // own page.
        if (controller && std::ranges::count(controller->pages(), assignment.substr(equals + 1))) {
            controller->setPage(assignment.substr(equals + 1));
            found = true;
        }
        // Goes on below a match as well, so that nested components with the same controller change
        // along.
        for (ui::Widget* child : panel->children()) visit(*child);
    };
    visit(component);
    if (!found) Log::error("no controller has the page {}", assignment);
}

void reportTexts(ui::Panel& component) {
    for (ui::Widget* widget : ui::shownWidgets(component)) {
        auto* label = widget->as<ui::Label>();
        // Such texts are logged but don't change the exit code.
        if (label && (label->overflows() || label->lacksGlyph()))
            Log::error("{} overflows or lacks a glyph", ui::pathOf(*label, &component));
    }
}

int preview(const Options& options) {
    // The size is set before the display opens, so that it opens with it.
    device().fitWindow(options.size.first, options.size.second);
    if (const std::string fault = Display::open(Display::Mode::Offscreen); !fault.empty()) {
        Log::error("{}", fault);
        return 1;
    }
    ConfigsManager::Instance().loadAll(Assets::read("design.bytes").value_or(""));
    // The UI asks with the number first and the language second, the table the other way round.
    ui::settings().lookUpText = [](int id, const std::string& lang) {
        return TableExtension::GetLanguageText(lang, id);
    };
    UIManager& manager = UIManager::Singleton();
    // Messages from Init() are kept out of the output; those about the component and the arguments
    // are wanted again.
    Log::setPrinting(false);
    manager.Init();
    Log::setPrinting(true);
    manager.SetText(options.language);

    const auto parts = ui::splitPath(options.url);
    ui::Panel* component =
        manager.CreateUIPage(parts.size() > 1 ? parts[0] : "Main", parts.at(parts.size() - 1), false);
    if (!component) return 1;
    auto& backdrop = make<ui::Graph>();
    backdrop.topColor = {0.35f, 0.55f, 0.75f, 1};
    backdrop.bottomColor = {0.25f, 0.3f, 0.35f, 1};
    // The gradient goes on the bottom layer, behind the component, and shows wherever the
    // component is transparent.
    manager.GetLayerRoot(UILayer::Bottom)->setBackdrop(backdrop);
    manager.GetLayerRoot(UILayer::MainUI)->addChild(*component);

    // Filled before the changes below, so that their paths can lead into the new cells.
    fillLists(*component, options.cells);
    for (const std::string& page : options.pages) selectPage(*component, page);
    forEachAssignment(*component, options.texts, &ui::Widget::setText);
    forEachAssignment(*component, options.icons, &ui::Widget::setIcon);
    // A component without this transition is drawn as it stands.
    if (ui::Transition* opening = component->transition("openAni")) opening->play();
    // About 60 frames for the default second. They advance the animation and the layout; the
    // picture is drawn once, after the last.
    for (float time = 0; time < options.seconds; time += frameTime) Engine::runFrame(frameTime);
    Engine::draw();
    reportTexts(*component);
    return Display::capture().savePng(options.file) ? 0 : 1;
}

}  // namespace
}  // namespace ironlane

int main(int argc, char** argv) {
    ironlane::Options options;
    CLI::App app("Draws one UI component to a PNG file.");
    app.add_option("component", options.url, "Such as Main/PauseWindow")->required();
    app.add_option("file", options.file, "The picture to write")->required();
    app.add_option("-p,--page", options.pages, "controller=page, for every controller of that name");
    app.add_option("-t,--text", options.texts, "path=text");
    app.add_option("-i,--icon", options.icons, "path=image");
    app.add_option("-l,--language", options.language, "A column of the language table");
    app.add_option("-s,--size", options.size, "Of the screen, such as 540x960")->delimiter('x');
    app.add_option("-c,--cells", options.cells, "Cells to put in each empty list");
    app.add_option("--seconds", options.seconds, "Time to let pass first");
    CLI11_PARSE(app, argc, argv);
    const int status = ironlane::preview(options);
    // Clears the globals while main still runs, also after a failure, instead of leaving them to
    // static destructors, whose order across source files isn't fixed.
    ironlane::resetGlobals();
    return status;
}
