/*
 * Converts a TimeSpan to and from its saved text. Parsing checks each field's range before adding
 * them up, and takes the sign off first so that it applies to the whole sum.
 */
#include "foundation/time/TimeSpan.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    // Bounds the sum: 100,000 days are 8.64e12 milliseconds, far inside 64 bits.
    constexpr unsigned MOST_DAYS = 100'000;
    const bool negative = text.starts_with('-');
    const auto fields = Split(text.substr(negative), ':');
    if (fields.size() != 3) return std::nullopt;

    const size_t point = fields[0].find('.');
    const auto days = point == std::string_view::npos ? 0 : ParseNumber<unsigned>(fields[0].substr(0, point));
    // Without a point, npos + 1 wraps round to 0, so the whole field is read as hours.
    const auto hours = ParseNumber<unsigned>(fields[0].substr(point + 1));
    const auto minutes = ParseNumber<unsigned>(fields[1]);
    // Unreadable seconds become -1, which the range check below rejects.
    const double seconds = ParseNumber<double>(fields[2]).value_or(-1);
    if (!days || !hours || !minutes || *days > MOST_DAYS || *hours > 23 || *minutes > 59) return std::nullopt;
    if (!(seconds >= 0 && seconds < 60)) return std::nullopt;  // NOLINT(readability-simplify-boolean-expr): NaN too

    const TimeSpan span = FromDays(*days) + FromHours(*hours) + FromMinutes(*minutes) + FromSeconds(seconds);
    return negative ? TimeSpan{} - span : span;
}

std::string TimeSpan::ToString() const {
    // The sign is written once, from the total, and the parts follow as absolute values: -90061500
    // milliseconds give "-1.01:01:01.5000000".
    std::string text = Milliseconds < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += ToClock();
    if (Milliseconds % 1000 != 0) text += fmt::format(".{:03}0000", std::abs(Milliseconds % 1000));
    return text;
}

std::string TimeSpan::ToClock() const {
    return fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
}
