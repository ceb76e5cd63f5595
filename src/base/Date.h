#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zen {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

/// A calendar date and time of day, in no particular zone: add the zone's offset to the seconds going in.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Seconds outside the years 1 to 9999 are clamped.
    static Date FromUnix(int64_t seconds);
    /// "2026-03-09", with "-", "/" or "."; then optionally "14:05" or "14:05:59" after a space or "T".
    static std::optional<Date> Parse(std::string_view text);

    int64_t ToUnix() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// 1 is the first of January.
    int DayOfYear() const;

    /// Replaces yyyy, yy, MM, M, dd, d, HH, H, mm and ss; everything else stands.
    std::string Format(std::string_view pattern) const;

    bool operator==(const Date&) const = default;
};

} // namespace zen
