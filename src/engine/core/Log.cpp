#include "engine/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

spdlog::logger& Log::Logger() {
    static const auto logger = [] {
        spdlog::cfg::load_env_levels();
        auto made = spdlog::stderr_logger_mt("brindlemoor");
        made->set_pattern("%T %l: %v");
        return made;
    }();
    return *logger;
}

void Log::Write(eLevel level, std::string_view line) {
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    Logger().log(LEVELS[static_cast<int>(level)], line);
}
