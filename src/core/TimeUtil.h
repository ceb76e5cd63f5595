#pragma once

#include "base/Date.h"

namespace zen {

/// Unspecified counts as UTC.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A length of time, in parts that all have its sign.
struct TimeSpan {
    int64_t TotalSeconds = 0;

    int64_t Days() const { return TotalSeconds / kSecondsPerDay; }
    int Hours() const { return TotalSeconds % kSecondsPerDay / kSecondsPerHour; }
    int Minutes() const { return TotalSeconds % kSecondsPerHour / kSecondsPerMinute; }
    int Seconds() const { return TotalSeconds % kSecondsPerMinute; }
};

/// Times as text, in the current language. A stamp is seconds since 1970 in UTC; "now" is the server's time.
class TimeUtil {
public:
    /// A countdown: "01:02:05", "2d 01:02:05", or "00:00" once it has run out.
    static std::string GetTimeString(int64_t lValue);
    /// A duration in its two leading units: "1h 30m". Any thread.
    static std::string GetTimeLangString(int64_t lValue);
    /// "2d 3h ago"
    static std::string GetTimeStringFromNow(int64_t lSeconds);
    /// "2d ago"
    static std::string GetTimeStringFromNowShort(int64_t lSeconds);

    static int GetSpanDay(int sec) { return sec / kSecondsPerDay; }
    static TimeSpan GetTimeSpan(int64_t lSeconds) { return {lSeconds}; }
    /// Negative for a stamp in the future.
    static TimeSpan GetTimeFromNow(int64_t lSeconds);

    /// Now, by the server's clock or the device's.
    static int64_t GetTimeStamp(bool bUseServerTime);
    /// `kind` says which zone the date is in.
    static int64_t GetTimeStamp(const Date& date, DateTimeKind kind = DateTimeKind::Utc);

    static Date GetDateTime(int64_t lStamp, DateTimeKind kind);
    /// Now, by the server's clock or the device's.
    static Date GetDateTime(std::same_as<bool> auto bUseServerTime, DateTimeKind kind) {
        const bool isDeviceLocal = !bUseServerTime && kind != DateTimeKind::Utc;
        return GetDateTime(GetTimeStamp(bUseServerTime), isDeviceLocal ? DateTimeKind::Local : kind);
    }
    /// Now, in UTC. For the formats see Date::Format.
    static std::string GetDateString(bool bUseServerTime, std::string_view strFormat);
    static std::string GetTimeStringFromStamp(int64_t lStamp, DateTimeKind kind, std::string_view strFormat);
};

} // namespace zen
