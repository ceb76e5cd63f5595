/*
 * Holds key/value settings in memory as one JSON object and writes them to a file on demand. Each
 * accessor takes the one shared store through a guard that keeps its mutex locked. Setters and
 * deletions only mark the store as changed; saving writes the whole object and clears the mark
 * when the write succeeds. Opening replaces values, file and marks together.
 */
#include "engine/assets/Preferences.h"

#include "base/Files.h"
#include "base/Log.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace zen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Store {
    std::mutex mutex;
    // Empty while the values live in memory only; saving then does nothing and reports success.
    fs::path file;
    json values = json::object();
    // Set while the values may differ from the file.
    bool isChanged = false;
    bool hasFailed = false;
};

/// The store, locked for as long as this lives.
class LockedStore {
public:
    Store* operator->() const { return &Instance(); }

private:
    static Store& Instance() {
        // Never destroyed, so that other statics can still use it while the program ends.
        static auto* store = new Store;
        return *store;
    }

    // The mutex is not recursive: code that holds a guard must not make a second one on the same
    // thread. A temporary guard, as in `HasKey`, lasts until the end of its full expression.
    std::scoped_lock<std::mutex> m_Lock{Instance().mutex};
};

template <class T>
T Get(std::string_view key, T fallback, bool (json::*isKind)() const noexcept) {
    const LockedStore store;
    const auto found = store->values.find(key);
    // The kind is tested before the conversion, so a stored 2.5 asked for as an integer gives the
    // fallback, not 2. The value is copied out before the lock goes.
    return found != store->values.end() && ((*found).*isKind)() ? found->template get<T>() : fallback;
}

void Set(std::string_view key, json value) {
    const LockedStore store;
    // A new key starts as null, which differs from any number or string and so counts as a change.
    json& stored = store->values[std::string(key)];
    // JSON numbers 1 and 1.0 compare equal, so the kind is compared as well; otherwise replacing
    // one by the other would not be saved.
    store->isChanged |= stored != value || stored.is_number_float() != value.is_number_float();
    stored = std::move(value);
}

/// False when the file is still in its place.
bool SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // Looks for a free name, so earlier damaged copies are kept: ".damaged", then ".damaged2",
    // then ".damaged3".
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = file.string() + ".damaged" + std::to_string(copy);
    }
    fs::rename(file, aside, error);
    Log::Error("The preference file {} is damaged; starting with defaults", file.string());
    return !error;
}

} // namespace

void Preferences::Open(const fs::path& file) {
    json values = json::object();
    bool mayWrite = true;
    if (std::error_code error; fs::exists(file, error)) {
        // With exceptions off, a syntax error gives a discarded value. That is no object, so it is
        // treated like valid JSON of the wrong shape, such as an array.
        json stored = json::parse(ReadFile(file).value_or(""), nullptr, false);
        if (stored.is_object()) {
            values = std::move(stored);
        } else {
            mayWrite = SetAside(file);
        }
    }
    // Locked only now, so that other threads are not held up by the file access above.
    const LockedStore store;
    // A damaged file that could not be moved must not be overwritten, so the store then stays in
    // memory only.
    store->file = mayWrite ? file : fs::path();
    store->values = std::move(values);
    store->isChanged = false;
    store->hasFailed = false;
}

bool Preferences::HasKey(std::string_view key) { return LockedStore()->values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback, &json::is_number_integer); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback, &json::is_number_float); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), &json::is_string);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Preferences::DeleteKey(std::string_view key) {
    const LockedStore store;
    // Deleting a key that does not exist leaves nothing to save.
    store->isChanged |= store->values.erase(key) > 0;
}

void Preferences::DeleteAll() {
    const LockedStore store;
    store->isChanged |= !store->values.empty();
    store->values.clear();
}

bool Preferences::Save() {
    {
        const LockedStore store;
        if (!store->isChanged || store->file.empty()) {
            return true;
        }
        // Invalid UTF-8 in a string is replaced, where the default handler would throw.
        const std::string text = store->values.dump(1, ' ', false, json::error_handler_t::replace);
        // After a failure the mark stays set, so the next call tries again.
        store->isChanged = !WriteFileAtomically(store->file, text, FileAccess::OwnerOnly);
        // A failed save is tried again and again, but reported once.
        const bool hadFailed = std::exchange(store->hasFailed, store->isChanged);
        // Leaves on a success or a repeated failure; only the first failure in a row goes on to
        // the log.
        if (!store->hasFailed || hadFailed) {
            return !store->hasFailed;
        }
    }
    // The lock is released by now, so logging does not hold up other threads.
    Log::Error("Cannot save the preferences");
    return false;
}

} // namespace zen
