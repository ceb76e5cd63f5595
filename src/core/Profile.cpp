/*
 * Owns the open profile folder and points preferences, bundle cache and secrets at it. Open closes
 * the former profile first, so if it throws early, none is open.
 */
#include "core/Profile.h"

#include "core/SecretStore.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Preferences.h"

#include <cstdlib>

namespace zen {
namespace {

namespace fs = std::filesystem;

fs::path g_Folder;
std::unique_ptr<SecretStore> g_Secrets;

fs::path AbsolutePathIn(const char* variable) {
    const char* const value = std::getenv(variable);
    // An unset or relative variable gives an empty path.
    return value && fs::path(value).is_absolute() ? value : "";
}

} // namespace

fs::path Profile::DefaultFolder() {
    const fs::path data = AbsolutePathIn("XDG_DATA_HOME");
    return (data.empty() ? AbsolutePathIn("HOME") / ".local/share" : data) / "zentarion";
}

void Profile::Open(const fs::path& folder, SecretPlace secrets) {
    Close();
    // Only a newly made folder gets its permissions set; one that exists keeps its own.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    g_Secrets = secrets == SecretPlace::Folder ? SecretStore::InFile(folder) : SecretStore::ForProfile(folder);
    g_Folder = fs::absolute(folder);
    Preferences::Open(g_Folder / "preferences");
    BundleCache::Open(g_Folder / "bundles");
}

void Profile::Close() {
    // Must come before the next line, which takes the preferences off their file.
    Preferences::Save();
    Preferences::Open({});
    BundleCache::Open({});
    g_Secrets.reset();
    g_Folder.clear();
}

const fs::path& Profile::Folder() { return g_Folder; }

SecretStore& Profile::Secrets() {
    // What is written here is dropped by the next Open or Close, which also ends the returned
    // reference.
    if (!g_Secrets) g_Secrets = SecretStore::InMemory();
    return *g_Secrets;
}

} // namespace zen
