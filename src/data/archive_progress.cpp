#include "data/archive_storage.h"
#include "data/data_hooks.h"
#include "data/table_extension.h"
#include "platform/device/log.h"
#include "platform/storage/stored_settings.h"

namespace ironlane::Archive {
namespace {

/// After the last theme the road loops over the later ones.
int wrapTheme(int position) {
    const auto count = static_cast<int>(TableExtension::GeThemeIds().size());
    if (position >= count) position = Tuning::ThemeLoopStart() + position % count;
    // A shorter theme order than the save's (remote themeId2) would give a position past the list: a crash.
    return clamp(position, 0, count - 1);
}

int themeIndex() {
    return wrapTheme(counter(themeIndexKey));
}

int levelCount(int theme) {
    return static_cast<int>(GetThemeItem(theme)->levels().size());
}

/// Saves both at once: one without the other would be another level.
void setPosition(int theme, int level) {
    StoredSettings::setInt(themeIndexKey, theme);
    SetLevelIndex(level);
}

}  // namespace

int TotalPassLevelCount() {
    return counter("TotalPassLevelCount");
}

void SetTotalPassLevelCount(int c) {
    Set("TotalPassLevelCount", c);
}

void AddPassLevelCount() {
    const int passed = increment("TotalPassLevelCount");
    Log::info("set cmp level {}", passed);
    reportMilestone("event_put_level_", passed, Tuning::LevelMilestones());
    global<DataHooks>().logMilestone("gt_end_level", passed);
}

int GetLevelFaileCount(int level) {
    return counter(key("LevelFaileCount", level));
}

void AddLevelFaileCount() {
    increment(key("LevelFaileCount", TotalPassLevelCount() + 1));
}

const ThemeItem* GetThemeItem(int index) {
    return configs().ThemeSet.GetItem(TableExtension::GeThemeIds()[wrapTheme(index)]);
}

const ThemeItem* GetCurThemeItem() {
    return GetThemeItem(themeIndex());
}

const ThemeItem* GetNextThemeItem() {
    return GetThemeItem(themeIndex() + 1);
}

const LevelItem* GetCurLevelItem() {
    int theme = themeIndex();
    int level = GetLevelIndex();
    for (; level >= levelCount(theme); theme = wrapTheme(theme + 1)) level -= levelCount(theme);
    if (level != GetLevelIndex()) setPosition(theme, level);
    return configs().LevelSet.GetItem(GetThemeItem(theme)->levels()[level]);
}

void AddThemeIndex() {
    SetThemeIndex(wrapTheme(themeIndex() + 1));
}

void SetThemeIndex(int index) {
    Set(themeIndexKey, index);
}

int GetLevelIndex() {
    constexpr int farBeyondAnyTheme = 10000;
    // A huge stored position would keep GetCurLevelItem carrying it over themes for ever: a frozen game.
    return std::min(counter(levelIndexInThemeKey), farBeyondAnyTheme);
}

void SetLevelIndex(int index) {
    Set(levelIndexInThemeKey, index);
}

void AddLevelIndex() {
    if (GetLevelIndex() + 1 < levelCount(themeIndex())) return SetLevelIndex(GetLevelIndex() + 1);
    setPosition(wrapTheme(themeIndex() + 1), 0);
}

bool ShowFunctionTip(int levelId) {
    return Get(key("sftl", levelId), false);
}

void SetShowFunctionTip(int levelId) {
    Set(key("sftl", levelId), true);
}

bool IsGuideStepCmp(const std::string& step) {
    return Get("guide_" + step, false);
}

void SetGuideStepCmp(const std::string& step) {
    Set("guide_" + step, true);
}

}  // namespace ironlane::Archive
