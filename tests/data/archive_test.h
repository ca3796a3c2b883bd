#pragma once

#include "data/archive.h"
#include "support/design_rows.h"
#include "support/engine_test.h"

namespace ironlane {

/// An empty save over a tiny design: tuning constants of zero, and one unarmed car with a combat power of 1000.
class ArchiveTest : public EngineTest {
protected:
    static constexpr int car = 11;
    static constexpr int hour = 3600;
    static constexpr int day = 24 * hour;

    ArchiveTest();

    static void tune(int id, int value);
    static void tune(int id, IntList values);
    /// Notes each raise of these events in `events`.
    void listenTo(const IntList& ids);

    IntList events;
    StringList analytics;  ///< Event names, followed by " " and the level if they carry one.
};

}  // namespace ironlane
