#pragma once

#include <string>

namespace zen {

enum class RuntimePlatform { Linux, Android, IPhonePlayer };

/// What the game knows of the machine. None of it identifies the machine or its user: the ids are random, and are made
/// once for each profile. Main thread only.
class DeviceInfo {
public:
    /// The whole credential of a quick-start account. It goes to the game server and nowhere else: never into a log,
    /// a web address or a report.
    static std::string UniqueIdentifier();
    /// Stands for the device in reports; it gives no access to anything.
    static std::string PublicIdentifier();
    /// The random id of that name, made on first use and kept with the profile's secrets.
    static std::string StoredIdentifier(const std::string& name);

    static std::string Name();
    static std::string OperatingSystem();
    /// "English", "German", "ChineseSimplified"...; "Unknown" for one that has no name here.
    static std::string SystemLanguage();
    static RuntimePlatform Platform();
    static std::string PlatformName();

    /// For tests; Singletons::ResetAll undoes them.
    static void PretendSystemLanguage(std::string language);
    static void PretendPlatform(RuntimePlatform platform);
};

} // namespace zen
