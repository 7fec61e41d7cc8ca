/*
 * Holds a moment as Unix seconds and does calendar work by breaking it into local fields, changing
 * those and converting back. The conversion uses the process's time zone and drops fractions of a
 * second.
 */
#include "platform/core/DateTime.h"

#include <cmath>
#include <ctime>

namespace kd {
namespace {

constexpr const char* Pattern = "%Y-%m-%d %H:%M:%S";
constexpr double SecondsPerDay = 24 * 60 * 60;

std::tm LocalFields(DateTime moment) {
    const std::time_t seconds = moment.UnixSeconds();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

DateTime FromLocalFields(std::tm fields) {
    // Lets mktime decide whether summer time applies, since the fields may have moved across a
    // clock change.
    fields.tm_isdst = -1;
    return DateTime::FromUnixSeconds(double(std::mktime(&fields)));
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    DateTime moment;
    moment.seconds_ = seconds;
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    // The whole text must be used up, so trailing characters are refused, as is the null that
    // strptime returns on a mismatch.
    if (strptime(terminated.c_str(), Pattern, &fields) != terminated.c_str() + terminated.size()) return std::nullopt;
    const DateTime moment = FromLocalFields(fields);
    if (LocalFields(moment).tm_mday != fields.tm_mday) return std::nullopt;  // such as 30 February
    return moment;
}

std::string DateTime::ToString() const {
    const std::tm fields = LocalFields(*this);
    char text[40];
    return {text, std::strftime(text, sizeof text, Pattern, &fields)};
}

std::int64_t DateTime::UnixSeconds() const {
    // Floor, not truncation, so that -0.5 belongs to second -1.
    return std::int64_t(std::floor(seconds_));
}

DateTime DateTime::Date() const {
    std::tm fields = LocalFields(*this);
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    return FromLocalFields(fields);
}

DateTime DateTime::AddDays(int days) const {
    std::tm fields = LocalFields(*this);
    // mktime carries the excess over: 31 January plus 1 is day 32, which becomes 1 February.
    fields.tm_mday += days;
    return FromLocalFields(fields);
}

// Rounded, because a day on which the clocks change is an hour short or long.
int DateTime::DaysSince(DateTime earlier) const {
    // A 23-hour day is 0.958 of a day and still counts as 1.
    return int(std::lround((Date() - earlier.Date()) / SecondsPerDay));
}

}  // namespace kd
