/*
 * Represents a moment as one span counted from the least date. Clock fields are read straight from
 * that span, while year, month and day are worked out from it through Calendar at each call.
 * Arithmetic and comparison act on the span alone, with no time zone or daylight saving
 * adjustment.
 */
#pragma once

#include "foundation/time/TimeSpan.h"
#include "platform/time/LocalTime.h"

/// A moment on the local calendar. The default is the least one, 01/01/0001, which stands for "not set".
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    explicit DateTime(LocalTime time);

    /// The saved text: MM/dd/yyyy HH:mm:ss.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;
    LocalTime ToLocalTime() const;

    int Year() const { return static_cast<int>(Calendar().year()); }
    int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
    int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
    // The count starts at a midnight, so the span's own hour part is the hour of the day.
    int Hour() const { return _sinceLeast.Hours(); }
    int Minute() const { return _sinceLeast.Minutes(); }
    int Second() const { return _sinceLeast.Seconds(); }
    /// Midnight at the start of this day.
    DateTime Date() const { return DateTime() + TimeSpan::FromDays(_sinceLeast.Days()); }
    // For 06/01/2026 13:04 this is 13 hours and 4 minutes.
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime& operator+=(TimeSpan span) {
        _sinceLeast += span;
        return *this;
    }
    DateTime operator+(TimeSpan span) const { return DateTime(*this) += span; }
    // The span is negated by taking it from zero, so subtraction shares the path of addition.
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan{} - span); }
    // Negative when the other moment is the later one.
    TimeSpan operator-(DateTime other) const { return _sinceLeast - other._sinceLeast; }
    // Also supplies equality. Two moments are equal when their spans are.
    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::year_month_day Calendar() const;

    TimeSpan _sinceLeast;
};
