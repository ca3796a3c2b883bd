/*
 * Sets up the design data and the window manager on a fresh engine and records the events that
 * three analytics sinks receive. Tests call the services, run frames and then compare the lists,
 * often by name alone. Recording starts at the end of the constructor, so the lists begin empty.
 */
#pragma once

#include "data/config/configs_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/device/files.h"
#include "platform/sdk/event_sink.h"
#include "support/engine_test.h"
#include "support/safe_area_line.h"

namespace ironlane {

/// Stands where a window of a higher floor would.
template <const std::string_view& windowName>
struct BlankWindow final : BaseWindow {
    // Each name makes a type of its own, so several blank windows can be registered side by side.
    static constexpr std::string_view className = windowName;

    BlankWindow() : BaseWindow(std::string(className)) {}
    void OnInit() override { setContentPane(&make<ui::Panel>()); }
};

/// The design data and the window manager, and what reaches the analytics sinks.
class ServicesTest : public EngineTest {
protected:
    struct Event {
        std::string name;
        EventParams params;

        // An absent parameter gives a readable text, so a comparison fails with a message instead
        // of following a null pointer.
        std::string operator[](std::string_view param) const {
            return params.find(param) ? params.find(param)->text() : "(absent)";
        }
    };
    using Events = std::vector<Event>;

    ServicesTest() {
        ConfigsManager::Instance().loadAll(Assets::read("design.bytes").value());
        UIManager::Singleton().Init();
        takeSafeAreaLine();
        collect(eventSinks().mobile, mobileEvents);
        collect(eventSinks().java, javaEvents);
        collect(eventSinks().attribution, events);
    }

    static std::vector<std::string> namesOf(const Events& list) {
        std::vector<std::string> names;
        for (const Event& event : list) names.push_back(event.name);
        return names;
    }

    Events mobileEvents;
    Events javaEvents;
    Events events;  ///< Of the attribution sink, the last of the three.

private:
    void collect(EventSink& sink, Events& list) {
        // The name is copied because a view may not outlast the call. The list is held by
        // reference and has to outlive the subscription.
        sink.onEvent.add({&lifetime, [&list](std::string_view name, const EventParams& params) {
                              list.push_back({std::string(name), params});
                          }});
    }

    // Ties the handlers to this fixture. As the last member it is destroyed first, before the
    // lists that the handlers write to.
    Object lifetime;
};

}  // namespace ironlane
