#pragma once

#include "platform/scene/handler.h"

namespace ironlane {

/// Stands in for a social network's count of app activations.
class Social final : public Object {
public:
    /// Completes in a later frame.
    void initialize(Action done);
    bool isInitialized() const { return initialized; }
    void setAutomaticEvents(bool enabled) { automaticEvents = enabled; }
    void reportActivation() const;

private:
    bool initialized = false;
    bool automaticEvents = false;
};

}  // namespace ironlane
