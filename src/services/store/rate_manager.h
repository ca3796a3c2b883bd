#pragma once

#include "framework/singleton.h"
#include "platform/scene/task.h"

namespace ironlane {

/// A way of letting the player rate the game.
class RateBase : public Object {
public:
    virtual void Rate() {}
};

class RateEditor final : public RateBase {};

/// Runs the store's review under the loading window, for a limited time.
class RateInAppReview final : public RateBase {
public:
    void Rate() override;
    void Stop();

private:
    Task review();

    std::int64_t coId = -1;  ///< The running review's task; -1 when there is none.
};

class RateManager final : public SingletonBase<RateManager> {
public:
    Ref<RateBase> rateObj;  ///< The current rater. An earlier one still finishes its review.

    void Init();
    void Rate();
};

}  // namespace ironlane
