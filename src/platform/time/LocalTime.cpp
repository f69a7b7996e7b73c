/*
 * Shifts a system time by the device's UTC offset at that same moment: 12:00 UTC at +02:00 reads
 * 14:00.
 */
#include "platform/time/LocalTime.h"

#include <ctime>

LocalTime ToLocalTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm calendar{};
    localtime_r(&seconds, &calendar);
    const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch());
    return LocalTime{sinceEpoch + std::chrono::seconds{calendar.tm_gmtoff}};
}
