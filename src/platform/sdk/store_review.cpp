/*
 * Both steps return a pending operation at once, and a service loop delay fills it in.
 */
#include "platform/sdk/store_review.h"

#include "platform/sdk/service_loop.h"

namespace ironlane {

StoreReview::Pending StoreReview::launchFlow(const Operation& flow) const {
    // A flow that is unfinished or has failed gives invalidFlow, after the same delay.
    return begin(flow.isDone && flow.error == noError ? noError : invalidFlow);
}

StoreReview::Pending StoreReview::begin(int error) const {
    auto operation = std::make_shared<Operation>();
    // The action shares ownership, so the caller may drop its pointer early.
    serviceLoop().after(stepSeconds, [operation, error] { *operation = {true, error}; });
    return operation;
}

}  // namespace ironlane
