/*
 * Builds the small design that the archive tests start from and records what the game reports, so
 * that a case can compare events and analytics in the order they came.
 */
#include "data/archive_test.h"

#include "data/data_hooks.h"
#include "framework/event_dispatcher.h"

namespace ironlane {

ArchiveTest::ArchiveTest() {
    std::vector<std::pair<int, Columns>> constants;
    for (int id = 1; id <= 55; ++id) constants.emplace_back(id, Columns{});
    setRows(configs().AnythingSet, constants);
    tune(7, IntList{car});
    // Only the first weight counts, so the car's power is its maxRPM: 1 * 1000.
    setColumns(*configs().AnythingSet.GetItem(31), {{"floatArray", FloatList{1, 0, 0, 0, 0}}});
    setRows(configs().CarSet, {{car, {{"attribute", IntList{1}}, {"gailiangIds", IntList{1}}}}});
    setRows(configs().CarAttributeSet, {{1, {{"maxRPM", 1000.0f}}}});

    global<DataHooks>().logMilestone = [this](const std::string& name, std::optional<int> level) {
        analytics.push_back(level ? fmt::format("{} {}", name, *level) : name);
    };
}

void ArchiveTest::tune(int id, int value) {
    // The row is dereferenced unchecked, so id must be one of the 55 made by the constructor.
    // Other columns keep their values.
    setColumns(*configs().AnythingSet.GetItem(id), {{"intValue", value}});
}

void ArchiveTest::tune(int id, IntList values) {
    setColumns(*configs().AnythingSet.GetItem(id), {{"intArray", std::move(values)}});
}

void ArchiveTest::listenTo(const IntList& ids) {
    for (const int id : ids) EventDispatcher::Singleton().AddListener(id, Action([this, id] { events.push_back(id); }));
}

}  // namespace ironlane
