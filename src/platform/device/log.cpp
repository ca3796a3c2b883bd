#include "platform/device/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace ironlane::Log {
namespace {

constexpr std::size_t keptErrors = 1000;

// Not a `global`: other threads log too, and errors of a game's teardown must outlive it.
std::mutex mutex;
std::vector<std::string> errors;
bool printsLines = true;

}  // namespace

void write(Level level, std::string line) {
    const std::scoped_lock lock(mutex);
    if (printsLines) std::fprintf(stderr, "%s: %s\n", level == Level::Error ? "error" : "info", line.c_str());
    if (level != Level::Error) return;
    if (errors.size() == keptErrors) errors.erase(errors.begin());
    errors.push_back(std::move(line));
}

std::vector<std::string> takeErrors() {
    const std::scoped_lock lock(mutex);
    return std::exchange(errors, {});
}

void setPrinting(bool printing) {
    const std::scoped_lock lock(mutex);
    printsLines = printing;
}

}  // namespace ironlane::Log
