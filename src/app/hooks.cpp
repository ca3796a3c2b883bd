/*
 * Fills in the callbacks through which lower layers reach the code above them: text lookup, sound
 * rows, milestones, the theme order, the offline check and the splash gate. Game::start runs it
 * before anything else, so they are in place when the splash begins.
 */
#include "app/hooks.h"

#include "app/launch.h"
#include "app/splash.h"
#include "data/data_hooks.h"
#include "data/table_extension.h"
#include "framework/res_helper.h"
#include "platform/ui/settings.h"
#include "services/analytics/analytics_manager.h"
#include "services/launch_hooks.h"
#include "services/remote/remote_config.h"

namespace ironlane {
namespace {

// Without a map level the event carries no parameters at all, so it cannot be mistaken for one
// from level 0.
void logMilestone(const std::string& name, std::optional<int> mapLevel) {
    AnalyticsManager::LogEvent(name, mapLevel ? EventParams{{"map_level", *mapLevel}} : EventParams());
}

std::optional<ResHelper::SoundRow> soundRow(int id) {
    const SoundItem* row = configs().SoundSet.GetItem(id);
    if (!row) return std::nullopt;
    return ResHelper::SoundRow{row->clipPath(), row->delay(), row->volume(), row->IsLoop()};
}

void checkOffline() {
    // Until Launch has started there is no instance, and the call does nothing.
    if (const Launch* launch = Launch::instance()) launch->CheckOffline();
}

}  // namespace

void connectHooks() {
    ui::settings().lookUpText = [](int id, const std::string& language) {
        return TableExtension::GetLanguageText(language, id);
    };
    ResHelper::SetSoundTable(soundRow);
    global<DataHooks>() = {.logMilestone = logMilestone,
                           .themeOrderId = [] { return RemoteConfig::Singleton().config.themeId2; }};
    global<LaunchHooks>() = {.CheckOffline = checkOffline, .StartLoad = [] { Splash::startLoad() = true; }};
}

}  // namespace ironlane
