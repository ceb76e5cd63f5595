#pragma once

#include <filesystem>

namespace zen {

class SecretStore;

/// The folder that holds all that the game keeps on this machine: preferences, secrets, downloaded bundles.
/// While none is open, preferences and secrets live in memory.
class Profile {
public:
    enum class SecretPlace {
        SecretService, ///< The desktop's, where one runs.
        Folder,        ///< Never the desktop's: for tests and throw-away profiles.
    };

    /// "zentarion" in the XDG data directory.
    static std::filesystem::path DefaultFolder();

    /// Makes the folder, for its owner only, if it is not there. Throws if it cannot.
    static void Open(const std::filesystem::path& folder, SecretPlace secrets = SecretPlace::SecretService);
    /// Saves the preferences and forgets everything.
    static void Close();

    /// Empty while none is open.
    static const std::filesystem::path& Folder();
    static SecretStore& Secrets();
};

} // namespace zen
