#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace zen {

/// A step that cannot go on. It unwinds to the nearest Guard, which logs it; the rest of the frame is unharmed.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
[[noreturn]] void Throw(fmt::string_view format, fmt::format_args args);
[[noreturn]] void FailEmpty(const char* accessor);
[[noreturn]] void FailIndex(long long index, int count);
void LogCurrentException(std::string_view where) noexcept;
} // namespace detail

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<const Args&...> format, const Args&... args) {
    detail::Throw(format, fmt::make_format_args(args...));
}

/// Runs one step. Whatever it throws is logged as an error under the name `where`. True if it ran to its end.
template <class Step>
bool Guard(std::string_view where, Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        detail::LogCurrentException(where);
        return false;
    }
}

} // namespace zen
