#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

/// Lines for developers, on standard error. SPDLOG_LEVEL=debug shows them all.
namespace Log {

enum class eLevel { Debug, Info, Warning, Error };

spdlog::logger& Logger();
void Write(eLevel level, std::string_view line);
/// The last few hundred, oldest first, each with its line break.
std::vector<std::string> RecentLines();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(eLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(eLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(eLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(eLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
