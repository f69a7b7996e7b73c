/*
 * Sends lines through one spdlog logger to standard error and to a ring buffer in memory, from
 * which RecentLines reads them back.
 */
#include "engine/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

spdlog::logger& Log::Logger() {
    static const auto logger = [] {
        // Loaded before the logger is made, which then takes its level from the environment.
        spdlog::cfg::load_env_levels();
        auto made = spdlog::stderr_logger_mt("brindlemoor");
        constexpr size_t LINES_KEPT = 200;
        made->sinks().push_back(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(LINES_KEPT));
        // Set after the ring buffer is added, since the pattern reaches only the sinks already
        // there.
        made->set_pattern("%T %l: %v");
        return made;
    }();
    return *logger;
}

void Log::Write(eLevel level, std::string_view line) {
    // Indexed by eLevel, so both must keep the same order.
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Logger().log(LEVELS[static_cast<int>(level)], line);
}

std::vector<std::string> Log::RecentLines() {
    for (const spdlog::sink_ptr& sink : Logger().sinks()) {
        if (auto* ring = dynamic_cast<spdlog::sinks::ringbuffer_sink_mt*>(sink.get())) return ring->last_formatted();
    }
    return {};
}
