#include "platform/sdk/java_classes.h"

#include <utility>

#include "platform/device/files.h"
#include "platform/sdk/event_sink.h"
#include "platform/sdk/remote_values.h"

namespace ironlane::Java {
namespace {

const std::string& textAt(const Arguments& arguments, std::size_t index) {
    // Throws when the argument is missing or isn't a string.
    return std::get<std::string>(arguments.at(index));
}

Reference activityHolder() {
    auto holder = std::make_shared<Instance>(activityHolderClass);
    holder->fields["currentActivity"] = std::make_shared<Instance>("com.ironlane.GameActivity");
    return holder;
}

Reference assetReader() {
    auto reader = std::make_shared<Instance>(assetReaderClass);
    // The lambdas capture the map by reference. Capturing `reader` itself would make the instance
    // own itself through its methods and never be freed.
    auto& fields = reader->fields;
    // Has to be called before the other two, which look for this field: without it no file exists
    // and every read gives null.
    reader->define("init", {}, [&fields](const Arguments& arguments) {
        fields["activity"] = std::get<Reference>(arguments.at(0));
        return Value();
    });
    reader->define("isFileExists", fileExistsSignature, [&fields](const Arguments& arguments) {
        return fields.contains("activity") && Assets::exists(textAt(arguments, 0));
    });
    reader->define("readFile", readFileSignature, [&fields](const Arguments& arguments) {
        auto bytes = fields.contains("activity") ? Assets::read(textAt(arguments, 0)) : std::nullopt;
        return bytes ? Value(Bytes{std::move(*bytes)}) : Value();
    });
    return reader;
}

/// Its keys are strings, and its entries are its fields.
Reference newHashMap() {
    auto map = std::make_shared<Instance>(hashMapClass);
    map->define("put", putSignature, [&entries = map->fields](const Arguments& arguments) {
        // Returns the value replaced, as Java's `put` does: putting "x" under a new key gives
        // null, and then "y" under the same key gives "x".
        return std::exchange(entries[textAt(arguments, 0)], arguments.at(1));
    });
    return map;
}

Reference newAnalytics() {
    auto analytics = std::make_shared<Instance>(analyticsClass);
    analytics->define("userBehaviorStatistics", {}, [](const Arguments& arguments) {
        EventParams params;
        // The parameters are optional. They come as a hash map whose fields are the entries, so
        // they are recorded in key order rather than in the order they were put. A value that
        // isn't a string throws before anything is recorded.
        if (arguments.size() > 1) {
            for (const auto& [key, value] : std::get<Reference>(arguments[1])->fields)
                params.set({key, std::get<std::string>(value)});
        }
        eventSinks().java.record(textAt(arguments, 0), params);
        return Value();
    });
    return analytics;
}

Reference newRemoteConfig() {
    auto config = std::make_shared<Instance>(remoteConfigClass);
    RemoteValues& values = remoteValues();
    config->define("getConfigParams", {}, [&values](const Arguments& arguments) {
        return values.get(textAt(arguments, 0), textAt(arguments, 1));
    });
    config->define("registerOnRemoteConfigChangeListener", {}, [&values](const Arguments& arguments) {
        // The captured reference keeps the listener object alive for as long as this callback is
        // held. The object has to define `onConfigChanged`, or the call throws `Error`.
        values.addListener([listener = std::get<Reference>(arguments.at(0))](const std::string& key) {
            listener->call("onConfigChanged", {key});
        });
        return Value();
    });
    return config;
}

Reference constructedClass(const char* name, Reference (*construct)()) {
    // Every constructor call makes a new object, so two hash maps share no entries.
    return proxy(name, constructorName, [construct](const Arguments&) { return construct(); });
}

Reference singleInstanceClass(const char* name, Reference (*construct)()) {
    // The instance lives inside the lambda, hence `mutable`, and is made on the first call.
    // `Instance::method` hands the body out by reference, so calls through it reach the same
    // instance; a copy of the body taken before the first call would make its own.
    return proxy(name, "getInstance", [construct, instance = Reference()](const Arguments&) mutable {
        if (!instance) instance = construct();
        return instance;
    });
}

}  // namespace

std::vector<Reference> standInClasses() {
    // Each call builds a new set with its own state, so the caller has to keep the result for
    // single instances to stay single.
    return {activityHolder(), assetReader(), constructedClass(hashMapClass, newHashMap),
            singleInstanceClass(analyticsClass, newAnalytics), singleInstanceClass(remoteConfigClass, newRemoteConfig)};
}

}  // namespace ironlane::Java
