/*
 * Compares dotted versions, judges from what the login service holds whether the program or the
 * resources are out of date, and packs a version into one number and back. Both update checks
 * answer no while there is no login service or its version is empty.
 */
#include "startup/model/VersionUtil.h"

#include "base/Strings.h"
#include "core/Cookie.h"
#include "login/LoginService.h"
#include "startup/GameConfig.h"

namespace zen {
namespace {

constexpr int64_t kPartWeight = 100;
constexpr int kCodeDigits = 6;

int64_t PartAt(const List<std::string>& parts, int index) {
    return index < parts.Count() ? ParseLong(parts[index]).value_or(0) : 0;
}

Ptr<VersionData> StoredVersion() {
    try {
        return Cookie::GetData<VersionData>(Cookie::VERSION_DATA);
    } catch (const Error& error) {
        Log::Warning("The stored version cannot be read: {}", error.what());
        // Unreadable data is treated like none: CurrentSourceVer then gives "0.0.0".
        return nullptr;
    }
}

} // namespace

int VersionUtil::CompareVers(std::string_view a, std::string_view b) {
    const List<std::string> left = Split(a, '.');
    const List<std::string> right = Split(b, '.');
    for (int i = 0; i < std::max(left.Count(), right.Count()); ++i) {
        const int64_t x = PartAt(left, i);
        const int64_t y = PartAt(right, i);
        // The first differing part decides: 1.10.0 is newer than 1.9.5 because 10 > 9, though as
        // text it would sort lower.
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

bool VersionUtil::NeedUpdateAppVer() {
    const Ptr<LoginService> login = LoginService::Existing();
    return login && !login->ServerAppVer.empty() && CompareVers(login->ServerAppVer, GameConfig::AppVer) == 1;
}

bool VersionUtil::NeedUpdateSourceVer() {
    const Ptr<LoginService> login = LoginService::Existing();
    if (!login || login->ServerSourceVer.empty()) return false;
    const Ptr<VersionData> stored = StoredVersion();
    // Without a stored version there is nothing to compare, so no update is asked for.
    return stored && CompareVers(login->ServerSourceVer, stored->SourceVer) == 1;
}

std::string VersionUtil::CurrentSourceVer() {
    const Ptr<VersionData> stored = StoredVersion();
    return stored ? stored->SourceVer : "0.0.0";
}

int64_t VersionUtil::GetBundleVersionCode(std::string_view version) {
    const List<std::string> parts = Split(version, '.');
    int64_t code = 0;
    int64_t weight = 1;
    // Runs from the right, so the last part has weight 1: 1.7.2 gives 2 + 7 * 100 + 1 * 10000 =
    // 10702.
    for (int i = parts.Count() - 1; i >= 0; --i, weight *= kPartWeight) code += PartAt(parts, i) * weight;
    return code;
}

std::string VersionUtil::GetBundleVersion(int64_t code) {
    // The padding keeps the pairs aligned: 10702 becomes "010702", which reads as 01, 07 and 02.
    const std::string digits = fmt::format("{:0{}}", code, kCodeDigits);
    const auto pair = [&](int at) { return ParseInt(digits.substr(at, 2)).value_or(0); };
    return fmt::format("{}.{}.{}", pair(0), pair(2), pair(4));
}

} // namespace zen
