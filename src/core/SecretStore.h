#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zen {

/// Small texts that must not be readable at rest: the password and the device ids. Main thread only.
/// A store that cannot be reached throws, so that a locked secret is never taken for a missing one.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual std::optional<std::string> Read(const std::string& name) = 0;
    /// An empty value removes the secret.
    virtual void Write(const std::string& name, const std::string& value) = 0;

    /// Forgets everything when the process ends.
    static std::unique_ptr<SecretStore> InMemory();
    /// An encrypted file in the folder, with a random key beside it; only the owner may read either.
    static std::unique_ptr<SecretStore> InFile(const std::filesystem::path& folder);
    /// The desktop's secret service where one runs, else InFile. A folder stays with the kind it was first used with.
    static std::unique_ptr<SecretStore> ForProfile(const std::filesystem::path& folder);
};

/// That many bytes from the system's secure source.
std::string RandomBytes(size_t count);

} // namespace zen
