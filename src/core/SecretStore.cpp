/*
 * Keeps named secrets in memory, in an encrypted file or in the desktop's secret service.
 * ForProfile chooses between the last two, and files in the profile folder make that choice last.
 * The file store is the memory store plus a Keep that writes the whole set at each change. In all
 * three, writing an empty value removes the secret. Failures to store are thrown, so a caller that
 * gets no exception can take the value as kept.
 */
#include "core/SecretStore.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"

#include <libsecret/secret.h>
#include <sodium.h>

#include <map>

namespace zen {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKeyFile = "secrets.key";
constexpr const char* kDataFile = "secrets.dat";
/// Names the profile's entries in the secret service; its presence says that they are there.
constexpr const char* kKeyringIdFile = "keyring.id";
constexpr size_t kKeyringIdBytes = 16;

using Secrets = std::map<std::string, std::string>;

// Takes a reference that is not const, so callers need a string of their own to pass in.
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void WritePrivateFile(const fs::path& path, std::string_view bytes) {
    if (!WriteFileAtomically(path, bytes, FileAccess::OwnerOnly)) Fail("cannot write {}", path.string());
}

/// Nothing if there is no such file; throws if there is one that cannot be read.
std::optional<std::string> ReadPrivateFile(const fs::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes && fs::exists(path)) Fail("cannot read {}", path.string());
    return bytes;
}

// Holds the secrets in a map and offers Keep as the hook for a subclass that stores them elsewhere
// too.
class MemoryStore : public SecretStore {
public:
    std::optional<std::string> Read(const std::string& name) override {
        const auto found = m_Secrets.find(name);
        return found == m_Secrets.end() ? std::nullopt : std::optional(found->second);
    }

    void Write(const std::string& name, const std::string& value) override {
        // Missing and empty count as the same, so clearing an unknown name does nothing and writes
        // no file.
        if (Read(name).value_or("") == value) return;
        Secrets changed = m_Secrets;
        changed[name] = value;
        if (value.empty()) changed.erase(name);
        // Runs on the changed copy before the map takes it over. If it throws, memory still
        // matches what was stored before.
        Keep(changed);
        m_Secrets = std::move(changed);
    }

protected:
    virtual void Keep(const Secrets&) {}

    Secrets m_Secrets;
};

/// The file is a nonce and a sealed box. In the box each secret is a line: its name, a blank, its value in Base64.
class FileStore final : public MemoryStore {
public:
    explicit FileStore(const fs::path& folder)
        : m_Folder(folder), m_Key(ReadPrivateFile(folder / kKeyFile).value_or("")) {
        // No data file means an empty store. A data file without a usable key counts as damaged.
        const std::optional<std::string> sealed = ReadPrivateFile(folder / kDataFile);
        if (sealed && !Unseal(*sealed)) SetAside();
    }

private:
    // A missing key file leaves the key empty, so this also covers a profile that has not stored
    // anything yet.
    bool HasKey() const { return m_Key.size() == crypto_secretbox_KEYBYTES; }

    bool Unseal(std::string sealed) {
        constexpr size_t kNonce = crypto_secretbox_NONCEBYTES;
        // The length test has to come first: the subtraction below would wrap around for a shorter
        // file.
        if (!HasKey() || sealed.size() < kNonce + crypto_secretbox_MACBYTES) return false;
        std::string plain(sealed.size() - kNonce - crypto_secretbox_MACBYTES, '\0');
        const unsigned char* const nonce = Bytes(sealed);
        // Fails if the key is not the one used for sealing or if any byte of nonce or box has
        // changed.
        if (crypto_secretbox_open_easy(Bytes(plain), nonce + kNonce, sealed.size() - kNonce, nonce, Bytes(m_Key)) !=
            0) {
            return false;
        }
        for (const std::string& line : Split(plain, '\n')) {
            // Searches from the end because a name may hold blanks and Base64 does not: "user
            // token YWI=" gives the name "user token" and the value "ab". A name must not hold a
            // line break, which would split its line.
            const size_t blank = line.rfind(' ');
            if (blank != line.npos) m_Secrets[line.substr(0, blank)] = FromBase64(line.substr(blank + 1)).value_or("");
        }
        return true;
    }

    void SetAside() {
        Log::Error("The stored secrets are damaged and have been set aside.");
        for (const std::string file : {kKeyFile, kDataFile}) {
            std::error_code ignored;
            // A rename that fails, for instance because the key file is missing, is passed over.
            // Files set aside earlier under the same names are replaced.
            fs::rename(m_Folder / file, m_Folder / (file + ".damaged"), ignored);
        }
        // Makes HasKey false, so the next Keep creates a new key instead of using the old one.
        m_Key.clear();
    }

    void Keep(const Secrets& secrets) override {
        // The key is made at the first write. It reaches the disk before anything is sealed with
        // it, and m_Key takes it only then, so a failed write is tried again with the next secret.
        if (!HasKey()) {
            const std::string key = RandomBytes(crypto_secretbox_KEYBYTES);
            WritePrivateFile(m_Folder / kKeyFile, key);
            m_Key = key;
        }
        std::string plain;
        for (const auto& [name, value] : secrets) plain += fmt::format("{} {}\n", name, ToBase64(value));
        // Needs to be new for each write: this cipher must not see the same nonce twice under one
        // key.
        std::string nonce = RandomBytes(crypto_secretbox_NONCEBYTES);
        std::string box(plain.size() + crypto_secretbox_MACBYTES, '\0');
        crypto_secretbox_easy(Bytes(box), Bytes(plain), plain.size(), Bytes(nonce), Bytes(m_Key));
        WritePrivateFile(m_Folder / kDataFile, nonce + box);
    }

    fs::path m_Folder;
    std::string m_Key;
};

// Talks to the secret service and remembers the values it has read. Entries are told apart by
// profile id and name, so several profiles can share one keyring.
class KeyringStore final : public SecretStore {
public:
    explicit KeyringStore(std::string profileId) : m_ProfileId(std::move(profileId)) {}

    /// Whether a secret service runs and lets us keep something.
    bool Works() {
        if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
        try {
            // Tries a real write and its removal, as a service may run and still refuse to store.
            // Either failure arrives as an exception from Check.
            Write("probe", "1");
            Write("probe", "");
            return true;
        } catch (const Error& error) {
            Log::Info("{}", error.what());
            return false;
        }
    }

    std::optional<std::string> Read(const std::string& name) override {
        if (const auto known = m_Known.find(name); known != m_Known.end()) return known->second;
        GError* error = nullptr;
        gchar* const found = secret_password_lookup_sync(&kSchema, nullptr, &error, "profile", m_ProfileId.c_str(),
                                                         "name", name.c_str(), nullptr);
        Check(error);
        // The lookup gives null both for a missing entry and for one that stays locked. The search
        // tells them apart, so a locked secret is not mistaken for one that was never stored.
        if (!found && Exists(name)) Fail("the secret service is locked");
        if (!found) return std::nullopt;
        m_Known[name] = found;
        secret_password_free(found);
        return m_Known[name];
    }

    void Write(const std::string& name, const std::string& value) override {
        // Dropped before the service is asked, so after a failed write the next Read fetches what
        // is really stored.
        m_Known.erase(name);
        GError* error = nullptr;
        if (value.empty()) {
            secret_password_clear_sync(&kSchema, nullptr, &error, "profile", m_ProfileId.c_str(), "name", name.c_str(),
                                       nullptr);
        } else {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Zentarion: " + name).c_str(),
                                       value.c_str(), nullptr, &error, "profile", m_ProfileId.c_str(), "name",
                                       name.c_str(), nullptr);
        }
        Check(error);
    }

private:
    // Entries are matched by the schema's name and both attributes. Changing any of these would
    // leave the secrets already stored out of reach.
    static constexpr SecretSchema kSchema{
        .name = "game.zentarion.Secret",
        .flags = SECRET_SCHEMA_NONE,
        .attributes = {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
    };

    /// Unlike a lookup, this also sees what the user has declined to unlock.
    bool Exists(const std::string& name) const {
        GError* error = nullptr;
        GList* const items = secret_password_search_sync(&kSchema, SECRET_SEARCH_NONE, nullptr, &error, "profile",
                                                         m_ProfileId.c_str(), "name", name.c_str(), nullptr);
        Check(error);
        const bool exists = items != nullptr;
        // The list and the items in it belong to the caller.
        g_list_free_full(items, g_object_unref);
        return exists;
    }

    static void Check(GError* error) {
        if (!error) return;
        // Copied first, because the error is freed before Fail throws.
        const std::string message = error->message;
        g_error_free(error);
        Fail("the secret service cannot be used: {}", message);
    }

    std::string m_ProfileId;
    Secrets m_Known;
};

void StartSodium() {
    // May run repeatedly: libsodium returns 1, not a negative value, if it was initialized before.
    if (sodium_init() < 0) Fail("the system has no secure random numbers");
}

} // namespace

std::string RandomBytes(size_t count) {
    StartSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::unique_ptr<SecretStore> SecretStore::InMemory() { return std::make_unique<MemoryStore>(); }

std::unique_ptr<SecretStore> SecretStore::InFile(const fs::path& folder) {
    // The constructor may already decrypt, before any call of RandomBytes has started the library.
    StartSodium();
    return std::make_unique<FileStore>(folder);
}

std::unique_ptr<SecretStore> SecretStore::ForProfile(const fs::path& folder) {
    // No probe here: the id says that the secrets are in the service. If that is down, reads
    // throw, whereas a switch to the file would look like an empty store.
    if (const std::optional<std::string> id = ReadPrivateFile(folder / kKeyringIdFile)) {
        return std::make_unique<KeyringStore>(*id);
    }
    // A profile that began with the file stays with it, even if a secret service has become
    // available since.
    if (fs::exists(folder / kKeyFile)) return InFile(folder);

    const std::string id = ToHex(RandomBytes(kKeyringIdBytes));
    auto keyring = std::make_unique<KeyringStore>(id);
    if (!keyring->Works()) return InFile(folder);
    // Written only after the probe has succeeded, because from then on the profile is bound to the
    // service. The 16 random bytes stand in it as 32 hex digits.
    WritePrivateFile(folder / kKeyringIdFile, id);
    return keyring;
}

} // namespace zen
