#pragma once

#include "base/Value.h"

#include <exception>

namespace zen {

/// The log, for a message that is a value or an error already. To format one, use Log::Info and its like.
class DebugUtil {
public:
    static void Log(const Value& message);
    static void LogWarning(const Value& message);
    static void LogError(const Value& message);
    static void LogException(const std::exception& error);

    /// Sets the log's threshold from the preference "Disable_Log". For start-up.
    static void ApplyLogPreference();
};

} // namespace zen
