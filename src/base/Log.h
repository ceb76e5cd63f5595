#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The log. Any thread may write to it. Lines go to standard error and to every Listener.
namespace zen::Log {

enum class Level { Info, Warning, Error };

/// Lines less severe than this are dropped. Info at first.
void SetThreshold(Level lowest);
Level Threshold();
void SetConsoleEnabled(bool enabled);

void Write(Level level, std::string_view line);
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// Hears every line while it exists, on the thread that wrote it, one line at a time.
/// Lines that a listener writes itself reach only the console.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Handler m_Handler;
};

} // namespace zen::Log
