#pragma once

#include "framework/singleton.h"
#include "platform/sdk/event_params.h"
#include "platform/sdk/java_bridge.h"

namespace ironlane {

class ServiceLoop;

/// The bridge to the Java SDK that takes analytics events and delivers the remote configuration record.
class ZantheManager final : public SingletonBase<ZantheManager> {
public:
    static constexpr const char* recordKey = "in_level_test";

    /// Called on a Java thread; the record is applied on the main one.
    struct RemoteConfigChangeListener {
        void onConfigChanged(const std::string& key) const;

        Java::Reference remoteConfig;
        ServiceLoop& mainThread;
    };

    ZantheManager();

    /// Acts once.
    void Init();
    /// `paras` may be null.
    void LogEvent(std::string_view name, const EventParams* paras) const;
    static Java::Reference ConvertDictionaryToJavaMap(const EventParams& dictionary);

private:
    Java::Reference analyticMgr;
    Java::Reference remoteConfig;
    bool isInit = false;
};

}  // namespace ironlane
