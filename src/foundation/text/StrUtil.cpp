/*
 * Builds the strings that the player sees, from terms looked up in the Terms service and from
 * numbers, dates and spans. Terms must therefore exist before a lookup or a date is formatted.
 * Numbers placed in terms pass through Grouped, so they look alike everywhere they are built here.
 */
#include "foundation/text/StrUtil.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/text/Terms.h"
#include "foundation/time/TimeMgr.h"

namespace StrUtil {

std::string ToI2(std::string_view key) {
    // The words for a mouse are preferred when the last press came from one, so the same key can
    // give different texts during a run.
    if (const std::string* text = Terms::Instance().FindForPointer(key)) return *text;
    Log::Error("There is no term \"{}\"", key);
    return std::string(key);
}

std::string ToI2(std::string_view key, std::string_view at) {
    return Replace(ToI2(key), "@", at);
}

std::string ToI2(std::string_view key, long long at) {
    return ToI2(key, Grouped(at));
}

std::string GetColorStr(std::string_view color, std::string_view str) {
    return fmt::format("<color={}>{}</color>", color, str);
}

std::string SetFontSize(int size, std::string_view str) {
    return fmt::format("<size={}>{}</size>", size, str);
}

std::string GetIconText(eIconTxt icon) {
    return fmt::format("<sprite={}>", ToInt(icon));
}

std::string Grouped(long long number) {
    // The sign is written apart and the magnitude is taken in unsigned arithmetic, because the
    // least long long has no positive counterpart. For -12500 this joins "-" and "12,500".
    return fmt::format("{}{}", number < 0 ? "-" : "", fmt::group_digits(number < 0 ? 0ULL - number : number));
}

std::string OutOf(long long part, long long whole) {
    return Grouped(part) + " / " + Grouped(whole);
}

std::string GroupedIfWhole(std::string_view text) {
    const auto number = ParseNumber<long long>(text);
    return number ? Grouped(*number) : std::string(text);
}

std::string DateText(const DateTime& time) {
    static constexpr std::array MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (Terms::Instance().Language == "ko") {
        return fmt::format("{}. {}. {}. {:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                           time.Minute());
    }
    // Months count from 1 and the array from 0, so June, month 6, reads index 5.
    return fmt::format("{} {} {}, {:02}:{:02}", time.Day(), MONTHS.at(time.Month() - 1), time.Year(), time.Hour(),
                       time.Minute());
}

std::string DayText(const DateTime& time) {
    static constexpr std::array MONTHS{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    if (Terms::Instance().Language == "ko") return fmt::format("{}. {}. {}.", time.Year(), time.Month(), time.Day());
    return fmt::format("{} {} {}", time.Day(), MONTHS.at(time.Month() - 1), time.Year());
}

std::string ConvertTimeSpan(TimeSpan time, bool withHour, bool withMin, bool withSec) {
    const auto part = [](bool wanted, int count, std::string_view term) {
        // A part that is unwanted, zero or negative adds nothing, not even its term lookup. Each
        // part shown ends with a space, and with none shown the result is empty.
        return wanted && count > 0 ? fmt::format("{}{} ", count, ToI2(term)) : "";
    };
    return part(withHour, time.Hours(), "hours") + part(withMin, time.Minutes(), "min") +
           part(withSec, time.Seconds(), "sec");
}

std::string GetRemainingTimeToDayHour(std::string_view endTime) {
    const std::optional<DateTime> end = DateTime::Parse(endTime);
    // Any text that does not parse as a date counts as never expiring, not just "Infinity".
    if (!end) return ToI2("NeverExpires");
    const TimeSpan left = *end - TimeMgr::Now();
    // Whole days win and the hours beyond them are dropped: 36 hours left reads as 1 day, 23 hours
    // left as 23 hours.
    return left.Days() <= 0 ? ToI2("ExpireAfter@Hour", left.Hours()) : ToI2("ExpireAfter@Day", left.Days());
}

}  // namespace StrUtil
