/*
 * Converts between calendar fields, the saved text and local time on one side, and the single span
 * since 01/01/0001 that a DateTime holds on the other.
 */
#include "foundation/time/DateTime.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace chrono = std::chrono;

namespace {

constexpr chrono::local_days LEAST{chrono::year{1} / 1 / 1};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(chrono::local_days{chrono::year{year} / month / day} + chrono::hours{hour} + chrono::minutes{minute} +
               chrono::seconds{second}) {}

// The raw count becomes the span's value, which ToLocalTime reads back as milliseconds.
DateTime::DateTime(LocalTime time) : _sinceLeast{(time - LEAST).count()} {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto halves = Split(text, ' ');
    if (halves.size() != 2) return std::nullopt;
    const auto date = Split(halves[0], '/');
    const auto time = TimeSpan::Parse(halves[1]);
    // The clock part must lie within one day, or adding it below would move the date.
    if (date.size() != 3 || !time || time->Days() != 0 || *time < TimeSpan{}) return std::nullopt;

    // Month and day are parsed as bytes so that a larger number fails and becomes 0, rather than
    // being cut down to some other month or day. The calendar check then rejects 0, as it rejects
    // 02/30.
    const int month = ParseNumber<std::uint8_t>(date[0]).value_or(0);
    const int day = ParseNumber<std::uint8_t>(date[1]).value_or(0);
    const int year = ParseNumber<int>(date[2]).value_or(0);
    if (year < 1 || year > 9999 || !(chrono::year{year} / month / day).ok()) return std::nullopt;
    return DateTime(year, month, day) + *time;
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), _sinceLeast.ToClock());
}

LocalTime DateTime::ToLocalTime() const {
    return LEAST + chrono::milliseconds{_sinceLeast.Milliseconds};
}

chrono::year_month_day DateTime::Calendar() const {
    return chrono::year_month_day{chrono::floor<chrono::days>(ToLocalTime())};
}
