/*
 * Holds a signed length of time as a whole count of milliseconds, so that sums, differences and
 * comparisons are plain integer operations. The From functions pass through smaller units down to
 * FromSeconds, the one place that rounds.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, in milliseconds.
struct TimeSpan {
    std::int64_t Milliseconds = 0;

    // Rounds to the nearest millisecond: 1.2346 seconds become 1235.
    static TimeSpan FromSeconds(double seconds) { return {std::llround(seconds * 1000)}; }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The saved text: [-][d.]hh:mm:ss[.fffffff].
    static std::optional<TimeSpan> Parse(std::string_view text);
    std::string ToString() const;
    /// hh:mm:ss, without days, fraction or sign.
    std::string ToClock() const;

    // The Total functions give the whole length in one unit, with its fraction: 90,000
    // milliseconds are 1.5 minutes here, but Minutes() gives 1 and Seconds() 30.
    double TotalSeconds() const { return static_cast<double>(Milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    // Days are not wrapped, while the smaller parts are what the larger units leave over. Division
    // cuts toward zero and each part keeps the sign: -90 seconds give Minutes() -1 and Seconds()
    // -30, so text output must take absolute values.
    int Days() const { return static_cast<int>(Milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(Milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(Milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(Milliseconds / 1000 % 60); }

    TimeSpan operator+(TimeSpan other) const { return {Milliseconds + other.Milliseconds}; }
    TimeSpan operator-(TimeSpan other) const { return {Milliseconds - other.Milliseconds}; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};
