#pragma once

#include "platform/scene/handler.h"

namespace ironlane {

/// Stands in for the store's in-app review. Like a store whose quota is used up, it completes without showing anything.
class StoreReview final : public Object {
public:
    static constexpr int noError = 0;
    static constexpr int invalidFlow = -2;

    /// A step that completes later.
    struct Operation {
        bool isDone = false;
        int error = noError;
    };
    using Pending = std::shared_ptr<const Operation>;

    // What it will answer.
    int requestError = noError;
    float stepSeconds = 0.4f;

    Pending requestFlow() const { return begin(requestError); }
    /// `flow` is a request that has succeeded.
    Pending launchFlow(const Operation& flow) const;

private:
    Pending begin(int error) const;
};

}  // namespace ironlane
