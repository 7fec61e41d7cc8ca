#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kd {

/// A moment on the wall clock, shown and read in local time.
class DateTime {
public:
    DateTime() = default;
    static DateTime FromUnixSeconds(double seconds);
    /// Reads "YYYY-MM-DD HH:MM:SS".
    static std::optional<DateTime> Parse(std::string_view text);

    std::string ToString() const;
    std::int64_t UnixSeconds() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const { return FromUnixSeconds(seconds_ + seconds); }
    /// The same time of day, this many calendar days on.
    DateTime AddDays(int days) const;
    /// Calendar days from the date of `earlier` to this one's.
    int DaysSince(DateTime earlier) const;

    /// In seconds.
    double operator-(DateTime other) const { return seconds_ - other.seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    double seconds_ = 0;
};

}  // namespace kd
