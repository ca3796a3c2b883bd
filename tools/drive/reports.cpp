/*
 * Describes the game's widgets, state and frame times as JSON for the driver's answers. Everything
 * is read from the live singletons at the moment of the call and nothing is cached, so two calls
 * with frames between them may differ. Places on the screen are given as fractions, the same
 * measure that taps use.
 */
#include "drive/reports.h"

#include <fstream>

#include <unistd.h>

#include "battle/cars/car_player.h"
#include "battle/level/level_runtime.h"
#include "data/config/configs_manager.h"
#include "drive/widgets.h"
#include "framework/logic_scene_manager.h"
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "platform/audio/audio.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_time.h"
#include "platform/scene/tween.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/url_opener.h"
#include "platform/ui/loader.h"

namespace ironlane::drive {
namespace {

/// The names that a path may go on with: groups are looked through.
void addChildNames(const ui::Panel& panel, Json& names) {
    for (ui::Widget* child : panel.children()) {
        names.push_back(child->name());
        // The names inside a group join the same flat list, right after the group's own, however
        // deep the groups are nested.
        if (const auto* inner = child->as<ui::Panel>(); inner && inner->isGroup()) addChildNames(*inner, names);
    }
}

Json describePlayer(const CarPlayer* car) {
    // A missing car and a dead one both give null, so "player" must be tested before its keys are
    // read.
    if (!car || car->IsDead()) return nullptr;
    const Vector3 position = car->object().position();
    return {{"x", position.x},
            {"y", position.y},
            {"z", position.z},
            {"targetX", car->targetX()},
            {"speed", car->rigbody->velocity().z},
            {"hp", car->hp()},
            {"energy", car->energy()},
            {"robot", car->isRobot},
            {"rank", car->rank()},
            {"maxHp", car->maxHP()}};
}

// Reads `levelCfg` unchecked; `describeState` calls it only when that is set.
Json describeLevel(const LevelRuntime& level) {
    return {{"level", level.levelCfg->id()}, {"progress", level.gameProgress}, {"kills", level.statistics.killAICount},
            {"cars", level.cars.size()},     {"playing", level.isPlaying},     {"player", describePlayer(level.host)}};
}

double residentMegabytes() {
    double total = 0, resident = 0;
    // The first two fields are the total and the resident size, counted in pages: 25600 resident
    // pages of 4096 bytes make 100. If the file cannot be read, both stay 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Json describeWidget(ui::Widget& widget) {
    const Rect bounds = widget.boundsInRoot();
    const Vector2 corner = toFractions({bounds.x, bounds.y});
    // The size goes through the same conversion as the corner, which holds as long as
    // `toFractions` only scales and does not shift.
    const Vector2 size = toFractions({bounds.width, bounds.height});
    Json answer{{"text", widget.text()},         {"visible", widget.isShownOnScreen()},
                {"enabled", widget.enabled()},   {"rect", {corner.x, corner.y, size.x, size.y}},
                {"controllers", Json::object()}, {"children", Json::array()}};
    // "url" is there only for a loader, while "controllers" and "children" are always there, and
    // empty for what is not a panel.
    if (const auto* loader = widget.as<ui::Loader>()) answer["url"] = loader->url();
    if (const auto* panel = widget.as<ui::Panel>()) {
        for (const Ref<ui::Controller>& pages : panel->allControllers())
            answer["controllers"][pages->name()] = pages->page();
        addChildNames(*panel, answer["children"]);
    }
    return answer;
}

Json describeState() {
    const LogicSceneBase* scene = LogicSceneManager::Singleton().GetCurScene();
    const AudioSource* music = ResHelper::bgAudioSource();
    Json answer{{"scene", scene ? scene->sceneName : ""},
                {"top", UIManager::Singleton().GetTopWindow()},
                {"windows", openWindows()},
                {"timeScale", Time::scale()},
                {"musicVolume", music ? music->volume() : 0},
                {"adShowing", Engine::isSuspended()},
                {"hidden", Engine::isHidden()},
                {"banner", adMediation().banner.isVisible()},
                {"openedUrl", UrlOpener::lastOpened()},
                {"quitRequested", Engine::isQuitRequested()}};
    const LevelRuntime* level = LevelRuntime::Singleton();
    // The level's keys join the top level of the answer, and are absent altogether when no level
    // is loaded.
    if (level && level->levelCfg) answer.update(describeLevel(*level));
    return answer;
}

// Takes the figures by value, as it sorts the times in place.
Json describeFigures(FrameFigures figures) {
    std::vector<float>& times = figures.milliseconds;
    std::ranges::sort(times);
    const auto percentile = [&](std::size_t percent) {
        // The place is rounded down: of 200 sorted times, the median is at 199 * 50 / 100 = 99,
        // the 99th percentile at 197 and the longest at 199. The test for an empty list also keeps
        // `size() - 1` from wrapping round.
        return times.empty() ? 0 : times[(times.size() - 1) * percent / 100];
    };
    Json longFrames = Json::array();
    for (const LongFrame& frame : figures.longFrames)
        longFrames.push_back({{"frame", frame.frame}, {"ms", frame.milliseconds}, {"top", frame.top}});
    // The objects, timers and memory are those of this moment, while the frame figures cover the
    // whole stretch that was gathered.
    return {{"frames", times.size()},
            {"medianMs", percentile(50)},
            {"p99Ms", percentile(99)},
            {"maxMs", percentile(100)},
            {"maxDraws", figures.maxDraws},
            {"maxTriangles", figures.maxTriangles},
            {"objects", Objects::count()},
            {"timers", Tweens::count()},
            {"rssMb", residentMegabytes()},
            {"cpuSeconds", figures.cpuSeconds},
            {"wallSeconds", figures.wallSeconds},
            {"longFrames", longFrames}};
}

std::vector<std::string> openWindows() {
    std::vector<std::string> names;
    // The names are copied, so the list stays valid after the windows have closed.
    for (const BaseWindow* window : UIManager::Singleton().GetOpenWindows()) names.push_back(window->name());
    return names;
}

}  // namespace ironlane::drive
