#pragma once

#include "base/List.h"
#include "base/Log.h"

#include <map>
#include <mutex>

namespace zen::journey {

/// Keeps the latest lines of the log of all threads, and knows which errors the script expects.
class LogWatch {
public:
    /// The lines kept: a long stay logs far more, and a script looks for lines that came lately.
    static constexpr int kLinesKept = 4096;

    LogWatch();

    void Expect(const std::string& part);
    void ThrowIfFailed();
    /// When an expected error never came.
    void ThrowIfUnmet();

    /// Looks for a line after the one that was found last, among those kept.
    bool TakeLine(const std::string& part);
    std::string Tail(int count);

private:
    void Hear(Log::Level level, std::string_view line);

    std::mutex m_Mutex;
    List<std::string> m_Lines;
    int m_FirstUnread = 0;
    List<std::string> m_Errors;
    std::map<std::string, bool> m_Expected;
    Log::Listener m_Listener;
};

} // namespace zen::journey
