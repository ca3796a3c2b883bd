#pragma once

#include "framework/singleton.h"
#include "platform/scene/handler.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

/// Consent to tracking, which this platform never asks for.
class IDFAHelper final : public SingletonBehaviour<IDFAHelper> {
public:
    static constexpr int authorized = 3;

    int GetAppTrackingAuthorizationStatus() const { return authorized; }
    void RequestTrackingAuthorizationWithCompletionHandler(const Handler<int>& /*callback*/) {}

private:
    void onCreate() override;
};

}  // namespace ironlane
