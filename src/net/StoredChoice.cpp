/*
 * Keeps a server choice in the preferences and judges its age by the day of the year in local
 * time.
 */
#include "net/StoredChoice.h"

#include "base/Date.h"
#include "base/Numbers.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Time.h"

namespace zen {
namespace {

constexpr int kFreshDays = 2;

int Today() { return Date::FromUnix(ToLong(Time::Unix()) + Time::UtcOffset()).DayOfYear(); }

} // namespace

bool StoredChoice::IsStale() const {
    // The difference counts in both directions, so a choice of day 365 looked at on day 1 is 364
    // away and stale.
    return std::abs(int64_t{Today()} - Preferences::GetInt(dayKey)) > kFreshDays ||
           Preferences::GetString(hostKey).empty();
}

void StoredChoice::Store(std::string_view host) const {
    Preferences::SetString(hostKey, host);
    Preferences::SetInt(dayKey, Today());
}

void StoredChoice::Forget() const { Preferences::SetString(hostKey, ""); }

} // namespace zen
