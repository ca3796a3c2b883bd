#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

/// Lines on standard error. Safe on any thread.
namespace ironlane::Log {

enum class Level { Info, Error };

void write(Level level, std::string line);
/// The latest error lines since the last call.
std::vector<std::string> takeErrors();
/// Whether lines are printed; errors are collected either way.
void setPrinting(bool printing);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace ironlane::Log
