/*
 * Passes finished values and exceptions to the log, each logging method at a fixed level.
 */
#include "core/DebugUtil.h"

#include "base/Log.h"
#include "core/Singletons.h"
#include "engine/assets/Preferences.h"

namespace zen {
namespace {

/// Everything is logged until a new session has read its player's preference.
const Singletons::ResetHook kReset([] { Log::SetThreshold(Log::Level::Info); });

} // namespace

void DebugUtil::Log(const Value& message) { Log::Write(Log::Level::Info, message.ToString()); }

void DebugUtil::LogWarning(const Value& message) { Log::Write(Log::Level::Warning, message.ToString()); }

void DebugUtil::LogError(const Value& message) { Log::Write(Log::Level::Error, message.ToString()); }

void DebugUtil::LogException(const std::exception& error) { Log::Write(Log::Level::Error, error.what()); }

// An unset preference counts as 1, which raises the threshold to Error; any other stored number,
// such as 0, sets it to Info.
void DebugUtil::ApplyLogPreference() {
    Log::SetThreshold(Preferences::GetInt("Disable_Log", 1) == 1 ? Log::Level::Error : Log::Level::Info);
}

} // namespace zen
