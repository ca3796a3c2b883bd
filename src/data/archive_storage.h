#pragma once

#include "data/archive.h"
#include "data/config/tuning.h"
#include "platform/math/scalar.h"

/// What the archive's own files share.
namespace ironlane::Archive {

/// A prefix followed by a number.
std::string key(std::string_view prefix, int number);
int referenceSeconds();
/// Saturates, however odd the stored instant.
int secondsSince(int instant);

/// A counter, which stays far enough below INT_MAX for callers to add to it.
int counter(const std::string& key);
/// Returns the new value.
int increment(const std::string& key);
/// Sends the analytics event `prefix` + `count` when the count is one of the milestones.
void reportMilestone(std::string_view prefix, int count, const IntList& milestones);

}  // namespace ironlane::Archive
