/*
 * Turns stamps and durations into localised text and converts between stamps and dates. The "from
 * now" texts measure against the server's clock through GetTimeFromNow, while the date functions
 * shift by the zone offset only for Local.
 */
#include "core/TimeUtil.h"

#include "base/Numbers.h"
#include "core/LM.h"
#include "engine/scene/Time.h"
#include "login/LoginService.h"

namespace zen {
namespace {

constexpr int kDaysPerMonth = 30;
constexpr int kDaysPerYear = 365;

std::string WithUnit(int64_t count, std::string_view unitKey) { return std::to_string(count) + LM::GetText(unitKey); }

// A stamp ahead of the server's clock counts as zero elapsed time, so no text shows negative
// parts.
TimeSpan Elapsed(int64_t stamp) { return {std::max<int64_t>(TimeUtil::GetTimeFromNow(stamp).TotalSeconds, 0)}; }

std::string LargestUnit(TimeSpan span) {
    // Both limits are exclusive and the divisions round down: 30 days stay days, 31 give 1 month,
    // 365 give 12 months and 366 give 1 year.
    if (span.Days() > kDaysPerYear) return WithUnit(span.Days() / kDaysPerYear, "com@Year");
    if (span.Days() > kDaysPerMonth) return WithUnit(span.Days() / kDaysPerMonth, "com@Month");
    if (span.Days() > 0) return WithUnit(span.Days(), "com@Day");
    if (span.Hours() > 0) return WithUnit(span.Hours(), "com@Hour");
    if (span.Minutes() > 0) return WithUnit(span.Minutes(), "com@Minute");
    return WithUnit(span.Seconds(), "com@Second");
}

std::string OneOrTwoUnits(int64_t major, int minor, std::string_view oneKey, std::string_view twoKey) {
    // A minor part of zero is dropped, so 2 hours and 0 minutes uses the text for hours alone.
    return minor > 0 ? LM::GetText(twoKey, major, minor) : LM::GetText(oneKey, major);
}

int OffsetOf(DateTimeKind kind) { return kind == DateTimeKind::Local ? Time::UtcOffset() : 0; }

} // namespace

std::string TimeUtil::GetTimeString(int64_t lValue) {
    if (lValue <= 0) return "00:00";
    const TimeSpan span{lValue};
    const std::string days = span.Days() > 0 ? WithUnit(span.Days(), "com@Day") : "";
    // 93784 seconds give 1 day, its unit, and then 02:03:04. Hours are shown even when zero, so 5
    // gives 00:00:05.
    return fmt::format("{}{:02}:{:02}:{:02}", days, span.Hours(), span.Minutes(), span.Seconds());
}

std::string TimeUtil::GetTimeLangString(int64_t lValue) {
    const TimeSpan span{std::max<int64_t>(lValue, 0)};
    if (span.Days() > 0) return OneOrTwoUnits(span.Days(), span.Hours(), "com@day:", "com@DayHour");
    if (span.Hours() > 0) return OneOrTwoUnits(span.Hours(), span.Minutes(), "com@hours:", "com@HourMinute");
    if (span.Minutes() > 0) return OneOrTwoUnits(span.Minutes(), span.Seconds(), "com@Minutes:", "com@MinutesSecs");
    return LM::GetText("com@sec:", span.Seconds());
}

std::string TimeUtil::GetTimeStringFromNow(int64_t lSeconds) {
    const TimeSpan span = Elapsed(lSeconds);
    std::string text;
    if (span.Days() > 0) text += WithUnit(span.Days(), "com@Day");
    if (span.Hours() > 0) text += WithUnit(span.Hours(), "com@Hour");
    // Minutes are left out once a full day has passed: 90061 seconds show 1 day and 1 hour, but
    // 3661 show 1 hour and 1 minute.
    if (span.Days() == 0 && span.Minutes() > 0) text += WithUnit(span.Minutes(), "com@Minute");
    // Seconds appear only below one hour. The test for empty text makes zero elapsed time read as
    // 0 seconds instead of nothing.
    if (span.TotalSeconds < kSecondsPerHour && (span.Seconds() > 0 || text.empty())) {
        text += WithUnit(span.Seconds(), "com@Second");
    }
    return LM::GetText("com@Before", text);
}

std::string TimeUtil::GetTimeStringFromNowShort(int64_t lSeconds) {
    return LM::GetText("com@Before", LargestUnit(Elapsed(lSeconds)));
}

TimeSpan TimeUtil::GetTimeFromNow(int64_t lSeconds) { return {GetTimeStamp(true) - lSeconds}; }

int64_t TimeUtil::GetTimeStamp(bool bUseServerTime) {
    return bUseServerTime ? LoginService::GetInstance()->ServerTimeInt64() : ToLong(RoundEven(Time::Unix()));
}

// The inverse of GetDateTime: with an offset of 7200, stamp 0 becomes 02:00 local, and that date
// gives 0 again.
int64_t TimeUtil::GetTimeStamp(const Date& date, DateTimeKind kind) { return date.ToUnix() - OffsetOf(kind); }

Date TimeUtil::GetDateTime(int64_t lStamp, DateTimeKind kind) { return Date::FromUnix(lStamp + OffsetOf(kind)); }

std::string TimeUtil::GetDateString(bool bUseServerTime, std::string_view strFormat) {
    // The bool argument selects the overload that reads a clock, not the one that takes a stamp.
    return GetDateTime(bUseServerTime, DateTimeKind::Utc).Format(strFormat);
}

std::string TimeUtil::GetTimeStringFromStamp(int64_t lStamp, DateTimeKind kind, std::string_view strFormat) {
    return GetDateTime(lStamp, kind).Format(strFormat);
}

} // namespace zen
