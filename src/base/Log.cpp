/*
 * Sends each line that passes the threshold to standard error and then to the registered handlers.
 * One recursive mutex covers printing, notification and the handler list, while the threshold and
 * console switch are atomics read without needing it.
 */
#include "base/Log.h"

#include "base/Error.h"
#include "base/List.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace zen::Log {
namespace {

struct Outputs {
    // Recursive because a handler runs with the lock held and may itself write, or create or
    // destroy a Listener.
    std::recursive_mutex mutex;
    List<const Listener::Handler*> handlers;
    bool notifying = false;
};

// Never destroyed: destructors of other statics may still log.
Outputs& TheOutputs() {
    static Outputs& outputs = *new Outputs;
    return outputs;
}

std::atomic<Level> g_Threshold = Level::Info;
std::atomic<bool> g_ConsoleEnabled = true;

void Print(Level level, std::string_view line) {
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

} // namespace

void SetThreshold(Level lowest) { g_Threshold = lowest; }

Level Threshold() { return g_Threshold; }

void SetConsoleEnabled(bool enabled) { g_ConsoleEnabled = enabled; }

void Write(Level level, std::string_view line) {
    if (level < g_Threshold) return;
    Outputs& outputs = TheOutputs();
    const std::lock_guard lock(outputs.mutex);
    if (g_ConsoleEnabled) Print(level, line);
    if (outputs.notifying) return;

    outputs.notifying = true;
    for (const auto* handler : outputs.handlers) {
        // An earlier handler may have destroyed this listener during the walk, so its pointer is
        // looked up again before the call.
        if (outputs.handlers.Contains(handler)) Guard("log listener", [&] { (*handler)(level, line); });
    }
    outputs.notifying = false;
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    // Tested before formatting, so a dropped line costs no vformat.
    if (level >= g_Threshold) Write(level, fmt::vformat(format, args));
}

Listener::Listener(Handler handler) : m_Handler(std::move(handler)) {
    const std::lock_guard lock(TheOutputs().mutex);
    TheOutputs().handlers.Add(&m_Handler);
}

Listener::~Listener() {
    const std::lock_guard lock(TheOutputs().mutex);
    // Waits for a notification on another thread to end, so m_Handler is not destroyed while it
    // runs there.
    TheOutputs().handlers.Remove(&m_Handler);
}

} // namespace zen::Log
