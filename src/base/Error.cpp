/*
 * Does the untemplated work behind Fail, Guard and the checks on access: it formats and throws
 * Error, or logs what Guard caught.
 */
#include "base/Error.h"

#include "base/Log.h"
#include "base/Strings.h"

namespace zen::detail {

void Throw(fmt::string_view format, fmt::format_args args) { throw Error(fmt::vformat(format, args)); }

void FailEmpty(const char* accessor) {
    // The accessor's signature ends in "[T = zen::Thing]", the only place that names a forward-declared type.
    std::string_view type = accessor;
    // Without the marker, the whole signature goes into the message.
    if (const size_t start = type.rfind("= "); start != type.npos) type = type.substr(start + 2);
    if (type.ends_with(']')) type.remove_suffix(1);
    Fail("use of a missing {}", Replace(type, "zen::", ""));
}

void FailIndex(long long index, int count) { Fail("index {} is outside a list of {}", index, count); }

void LogCurrentException(std::string_view where) noexcept {
    try {
        // Rethrowing is how the exception's type is found, so this must be called from within a
        // catch block; elsewhere a bare throw ends the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", where);
    }
}

} // namespace zen::detail
