/*
 * Stores each account as a part of the saved state, under the hash of its name, with the player's
 * "uin" and a password hash. Every operation derives the key again from the name, so the plain
 * name is not written here. Authenticate and SetPassword require the account to exist before they
 * touch its part.
 */
#include "sandbox/Accounts.h"

#include "sandbox/Result.h"

#include <array>
#include <sodium.h>

namespace zen::sandbox {
namespace {

// Light enough to run inside a frame.
constexpr unsigned kHashPasses = 2;
// 4 << 20 bytes are 4 MiB.
constexpr size_t kHashMemory = 4 << 20;

// sodium_init may be called repeatedly and returns 1 once it has run. The password functions rely
// on KeyOf having started the library, which the Exists check before them ensures.
void StartSodium() {
    if (sodium_init() < 0) {
        Fail("libsodium does not start");
    }
}

// The hash has no key or salt, so one name gives the same key each time and can be looked up. The
// result is raw bytes, not printable text.
std::string KeyOf(std::string_view name) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(name.data()), name.size(),
                       nullptr, 0);
    return {hash.begin(), hash.end()};
}

// An empty password leaves the array zeroed and so yields an empty hash, which Matches pairs only
// with an empty password.
std::string HashOf(const std::string& password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (!password.empty() &&
        crypto_pwhash_str(hash.data(), password.data(), password.size(), kHashPasses, kHashMemory) != 0) {
        Fail("Out of memory while hashing a password");
    }
    return hash.data();
}

bool Matches(const std::string& hash, std::string_view password) {
    if (hash.empty() || password.empty()) {
        return hash.empty() && password.empty();
    }
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace

bool Accounts::Exists(std::string_view name) const { return m_State.Has(KeyOf(name)); }

int Accounts::Authenticate(std::string_view name, std::string_view password) const {
    Require(Exists(name), Result::WrongPassword);
    SavedState& account = m_State.Part(KeyOf(name));
    Require(Matches(account.Text("password"), password), Result::WrongPassword);
    return static_cast<int>(account.Number("uin"));
}

void Accounts::Add(std::string_view name, std::string_view password, int uin) {
    Require(!name.empty());
    Require(!Exists(name), Result::NameTaken);
    // Writing the uin creates the part, which SetPassword then requires to exist.
    m_State.Part(KeyOf(name)).Number("uin") = uin;
    SetPassword(name, password);
}

void Accounts::SetPassword(std::string_view name, std::string_view password) {
    Require(Exists(name), Result::NotFound);
    m_State.Part(KeyOf(name)).Text("password") = HashOf(std::string(password));
}

void Accounts::Remove(std::string_view name) { m_State.Erase(KeyOf(name)); }

} // namespace zen::sandbox
