/*
 * Answers questions about the machine. Ids are random bytes kept among the profile's secrets, the
 * language comes from the locale variables of the environment, and the platform is a plain setting
 * that starts as Linux. Pretended values live in globals, which the reset hook puts back.
 */
#include "core/DeviceInfo.h"

#include "base/Strings.h"
#include "core/Profile.h"
#include "core/SecretStore.h"
#include "core/Singletons.h"

#include <sys/utsname.h>

namespace zen {
namespace {

constexpr size_t kIdentifierBytes = 16;

struct LocaleName {
    std::string_view prefix;
    std::string_view language;
};

// The first match wins, so zh_TW and zh_HK must stand before the shorter zh.
constexpr LocaleName kLocaleNames[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"ar", "Arabic"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"C", "English"},
    {"POSIX", "English"},
};

std::string g_PretendedLanguage;
RuntimePlatform g_Platform = RuntimePlatform::Linux;

const Singletons::ResetHook kReset([] {
    g_PretendedLanguage.clear();
    g_Platform = RuntimePlatform::Linux;
});

// Follows the usual POSIX order of precedence; a variable set to an empty text is passed over like
// an unset one.
std::string_view MessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

} // namespace

std::string DeviceInfo::UniqueIdentifier() { return StoredIdentifier("device id"); }

std::string DeviceInfo::PublicIdentifier() { return StoredIdentifier("public device id"); }

// Makes an id only when none is stored, and writes it before returning it, so that later calls
// read the same one.
std::string DeviceInfo::StoredIdentifier(const std::string& name) {
    if (std::optional<std::string> stored = Profile::Secrets().Read(name)) return *std::move(stored);
    std::string fresh = ToHex(RandomBytes(kIdentifierBytes));
    Profile::Secrets().Write(name, fresh);
    return fresh;
}

std::string DeviceInfo::Name() { return "Desktop"; }

std::string DeviceInfo::OperatingSystem() {
    utsname system{};
    ::uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

std::string DeviceInfo::SystemLanguage() {
    if (!g_PretendedLanguage.empty()) return g_PretendedLanguage;
    const std::string_view locale = MessageLocale();
    for (const auto& [prefix, language] : kLocaleNames) {
        // The cut is sought only from the prefix's length on: zh_TW.UTF-8 is cut to zh_TW for the
        // first entry, while de_AT.UTF-8 is cut to de for the entry de. A longer code such as den
        // does not match de.
        if (locale.substr(0, locale.find_first_of("_.@", prefix.size())) == prefix) return std::string(language);
    }
    return "Unknown";
}

RuntimePlatform DeviceInfo::Platform() { return g_Platform; }

std::string DeviceInfo::PlatformName() {
    // In the order of RuntimePlatform, whose values are the indices.
    constexpr const char* kNames[] = {"Linux", "Android", "IPhonePlayer"};
    return kNames[static_cast<int>(g_Platform)];
}

void DeviceInfo::PretendSystemLanguage(std::string language) { g_PretendedLanguage = std::move(language); }

void DeviceInfo::PretendPlatform(RuntimePlatform platform) { g_Platform = platform; }

} // namespace zen
