/*
 * Collects log lines from all threads under one mutex and answers the runner's questions about
 * them. Hear files each line, and keeps apart each error that no Expect foresaw; ThrowIfFailed
 * later turns those into a failure on its caller's thread.
 */
#include "journeys/runner/LogWatch.h"

#include "base/Strings.h"

#include <algorithm>

namespace zen::journey {

LogWatch::LogWatch() : m_Listener([this](Log::Level level, std::string_view line) { Hear(level, line); }) {}

void LogWatch::Hear(Log::Level level, std::string_view line) {
    const std::scoped_lock lock(m_Mutex);
    m_Lines.Add(std::string(line));
    // Let go of the older half at once, so that few lines are moved for each one heard.
    if (m_Lines.Count() >= 2 * kLinesKept) {
        const int dropped = m_Lines.Count() - kLinesKept;
        m_Lines = m_Lines.Slice(dropped, kLinesKept);
        m_FirstUnread = std::max(0, m_FirstUnread - dropped);
    }
    if (level != Log::Level::Error) return;
    bool expected = false;
    // There is no early exit: one error may meet several expectations, and a met one goes on
    // excusing later errors.
    for (auto& [part, came] : m_Expected) {
        if (Contains(line, part)) expected = came = true;
    }
    if (!expected) m_Errors.Add(std::string(line));
}

void LogWatch::Expect(const std::string& part) {
    const std::scoped_lock lock(m_Mutex);
    m_Expected.emplace(part, false);
}

void LogWatch::ThrowIfFailed() {
    const std::scoped_lock lock(m_Mutex);
    // Taking the list empties it, so an error is reported once.
    if (!m_Errors.Empty()) Fail("An error was logged: {}", Join(std::exchange(m_Errors, {}), "\n"));
}

void LogWatch::ThrowIfUnmet() {
    const std::scoped_lock lock(m_Mutex);
    for (const auto& [part, came] : m_Expected) {
        if (!came) Fail("The expected error \"{}\" never came", part);
    }
}

bool LogWatch::TakeLine(const std::string& part) {
    const std::scoped_lock lock(m_Mutex);
    for (int i = m_FirstUnread; i < m_Lines.Count(); ++i) {
        if (!Contains(m_Lines[i], part)) continue;
        m_FirstUnread = i + 1;
        return true;
    }
    return false;
}

std::string LogWatch::Tail(int count) {
    const std::scoped_lock lock(m_Mutex);
    return Join(m_Lines.Slice(m_Lines.Count() - count, count), "\n");
}

} // namespace zen::journey
