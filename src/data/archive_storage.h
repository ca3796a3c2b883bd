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
/// Seconds since the instant stored under `key`, or `whenAbsent`. An instant ahead of now, left by a clock that was
/// set back, becomes now, so that a wait counted from it never lasts longer than its own length.
int secondsSinceStored(const std::string& key, int whenAbsent);

/// Numbers stored as one text, joined by "_"; parts that are not numbers are skipped.
std::string joined(const IntList& numbers);
IntList split(const std::string& text);

/// A counter, which stays far enough below INT_MAX for callers to add to it.
int counter(const std::string& key);
/// Returns the new value.
int increment(const std::string& key);
/// Sends the analytics event `prefix` + `count` when the count is one of the milestones.
void reportMilestone(std::string_view prefix, int count, const IntList& milestones);

}  // namespace ironlane::Archive
