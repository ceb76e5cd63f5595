#pragma once

#include <string>
#include <string_view>

namespace zen {

/// Dotted versions such as "1.7.2": compared part by part as numbers, a missing part counting as 0. A part that is not
/// a number counts as 0 too.
class VersionUtil {
public:
    /// 1 when a is newer than b, -1 when older, 0 when the same.
    static int CompareVers(std::string_view a, std::string_view b);

    /// The game server asks for a newer program than this one.
    static bool NeedUpdateAppVer();
    /// The game server asks for newer resources than those on the device.
    static bool NeedUpdateSourceVer();
    /// Of the resources on the device; "0.0.0" when nothing is recorded.
    static std::string CurrentSourceVer();

    /// Each part weighs 100 times the one to its right: 1.7.2 is 10702. Meaningful for parts up to 99.
    static int64_t GetBundleVersionCode(std::string_view version);
    /// The three pairs of digits of a code of up to six: 10702 is 1.7.2.
    static std::string GetBundleVersion(int64_t code);
};

} // namespace zen
