/*
 * Talks to two Java singletons, one that takes events and one that holds the remote configuration.
 * Init hands the current record to RemoteConfig and registers a listener that does the same after
 * each change. Events carry their parameters as a Java hash map of texts.
 */
#include "services/analytics/zanthe_manager.h"

#include <utility>

#include "platform/sdk/java_classes.h"
#include "platform/sdk/service_loop.h"
#include "services/remote/remote_config.h"

namespace ironlane {
namespace {

Java::Reference instanceOf(const char* className) {
    return std::get<Java::Reference>(Java::findClass(className)->call("getInstance"));
}

// RemoteConfig::Load ignores "{}", so an answer with that text leaves the settings as they are.
std::string readRecord(const Java::Instance& remoteConfig) {
    return std::get<std::string>(remoteConfig.call("getConfigParams", {ZantheManager::recordKey, "{}"}));
}

}  // namespace

void ZantheManager::RemoteConfigChangeListener::onConfigChanged(const std::string&) const {
    // The capture reads the record here, on the Java thread, and only the finished text crosses
    // over. Load may open a window, so it waits for the main thread. Whichever key changed, the
    // same record is read again.
    mainThread.post([record = readRecord(*remoteConfig)] { RemoteConfig::Singleton().Load(record); });
}

ZantheManager::ZantheManager()
    : analyticMgr(instanceOf(Java::analyticsClass)), remoteConfig(instanceOf(Java::remoteConfigClass)) {}

void ZantheManager::Init() {
    if (std::exchange(isInit, true)) return;
    const RemoteConfigChangeListener listener{remoteConfig, serviceLoop()};
    // The handler holds its own copy of the listener, so it does not depend on the locals of Init.
    const auto onChange = [listener](const Java::Arguments& arguments) {
        listener.onConfigChanged(std::get<std::string>(arguments.at(0)));
        return Java::Value();
    };
    // Registered ahead of the first read below, so that a change between the two is not missed.
    remoteConfig->call("registerOnRemoteConfigChangeListener",
                       {Java::proxy(Java::remoteListenerInterface, "onConfigChanged", onChange)});
    RemoteConfig::Singleton().Load(readRecord(*remoteConfig));
}

void ZantheManager::LogEvent(std::string_view name, const EventParams* paras) const {
    Java::Arguments arguments{std::string(name)};
    if (paras) arguments.emplace_back(ConvertDictionaryToJavaMap(*paras));
    analyticMgr->call("userBehaviorStatistics", arguments);
}

Java::Reference ZantheManager::ConvertDictionaryToJavaMap(const EventParams& dictionary) {
    Java::Reference map = Java::create(Java::hashMapClass);
    const Java::Method& put = map->method("put", Java::putSignature);
    for (const EventParam& entry : dictionary) put({entry.name, entry.text()});
    return map;
}

}  // namespace ironlane
