/*
 * Converts between Unix seconds, calendar fields and text, leaving leap years and month lengths to
 * std::chrono. Parse is the only way in that checks the fields; the other methods take them as
 * they stand. ToUnix and DayOfWeek share Calendar for the date part, and DayOfYear builds on
 * ToUnix.
 */
#include "base/Date.h"

#include "base/Numbers.h"
#include "base/Strings.h"

#include <algorithm>
#include <chrono>

namespace zen {
namespace {

namespace chrono = std::chrono;

// The first second of year 1 and the last of year 9999, the same years that IsValid accepts.
constexpr int64_t kFirstSecond = -62135596800;
constexpr int64_t kLastSecond = 253402300799;

chrono::year_month_day Calendar(const Date& date) { return chrono::year(date.year) / date.month / date.day; }

bool IsValid(const Date& date) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The plain ranges come first, so Calendar only sees small positive numbers; its ok() then
    // refuses days that the month lacks, such as 30 February.
    return within(date.year, 1, 9999) && within(date.month, 1, 12) && within(date.day, 1, 31) && Calendar(date).ok() &&
           within(date.hour, 0, 23) && within(date.minute, 0, 59) && within(date.second, 0, 59);
}

} // namespace

Date Date::FromUnix(int64_t seconds) {
    const chrono::sys_seconds time{chrono::seconds(Clamp(seconds, kFirstSecond, kLastSecond))};
    // floor rounds down before 1970 too, so the time of day is never negative: -1 second gives 31
    // December 1969 and 86399 seconds of day, hence 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day calendar(midnight);
    const int ofDay = static_cast<int>((time - midnight).count());
    return {.year = static_cast<int>(calendar.year()),
            .month = static_cast<int>(static_cast<unsigned>(calendar.month())),
            .day = static_cast<int>(static_cast<unsigned>(calendar.day())),
            .hour = ofDay / kSecondsPerHour,
            .minute = ofDay % kSecondsPerHour / kSecondsPerMinute,
            .second = ofDay % kSecondsPerMinute};
}

std::optional<Date> Date::Parse(std::string_view text) {
    std::string spaced(text);
    std::ranges::replace_if(
        spaced,
        [](char c) {
            return Contains("-/.:T", {&c, 1});
        },
        ' ');
    // A word that is no number becomes -1, which is outside every range in IsValid, so it needs no
    // check of its own.
    const List<int> numbers = Words(spaced).Map([](const std::string& word) { return ParseInt(word).value_or(-1); });
    // An hour without minutes, which makes four numbers, is refused; a date alone gets 0 for the
    // time fields.
    if (numbers.Count() != 3 && numbers.Count() != 5 && numbers.Count() != 6) return std::nullopt;
    const Date date{numbers[0], numbers[1], numbers[2], numbers.GetOr(3), numbers.GetOr(4), numbers.GetOr(5)};
    return IsValid(date) ? std::optional(date) : std::nullopt;
}

int64_t Date::ToUnix() const {
    const int64_t days = chrono::sys_days(Calendar(*this)).time_since_epoch().count();
    return days * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
}

int Date::DayOfWeek() const { return static_cast<int>(chrono::weekday(Calendar(*this)).c_encoding()); }

// The division drops the time of day: noon on 1 February is 31.5 days after New Year's midnight,
// which gives 31 + 1 = 32.
int Date::DayOfYear() const { return static_cast<int>((ToUnix() - Date{.year = year}.ToUnix()) / kSecondsPerDay) + 1; }

std::string Date::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", year}, {"yyy", year}, {"yy", year % 100}, {"MM", month},  {"M", month},  {"dd", day},
        {"d", day},     {"HH", hour},  {"H", hour},        {"mm", minute}, {"ss", second}};
    std::string text(pattern);
    // Longer names go first, or "M" would eat "MM". Values are digits, so later rounds leave them
    // alone. The name's length is the minimum width: month 3 gives "03" for MM and "3" for M.
    for (const auto& [name, value] : fields) text = Replace(text, name, fmt::format("{:0{}}", value, name.size()));
    return text;
}

} // namespace zen
