/*
 * Finds assets by name in one archive, parses them and tracks every live bundle so that unused
 * assets can be released across all of them. A name is tried with the extensions of the wanted
 * kind; the file found is then read and handed to a parser, whose exceptions end as a log line and
 * a false result. Bundles enter a shared set on construction and leave it on destruction, and the
 * release sweep walks that set.
 */
#include "engine/assets/Bundle.h"

#include "base/Log.h"
#include "engine/assets/AssetPath.h"

#include <set>

namespace zen {

namespace {

/// Never destroyed, since bundles in other statics may go later.
std::set<Bundle*>& LiveBundles() {
    static auto* bundles = new std::set<Bundle*>;
    return *bundles;
}

} // namespace

Bundle::Bundle(std::string name, std::string bytes) : m_Name(std::move(name)), m_Files(std::move(bytes)) {
    // The set has no lock, so bundles must be made and destroyed on the thread that sweeps.
    LiveBundles().insert(this);
}

Bundle::~Bundle() { LiveBundles().erase(this); }

std::optional<std::string> Bundle::ReadText(std::string_view name) const {
    std::optional<std::string> text;
    if (const std::optional<std::string> file = FindFile(name, AssetLoader<TextAsset>::kExtensions)) {
        // Nothing here touches `m_Slots`, which is what lets other threads call this.
        Parse(name, *file, [&text](AssetFile source) { text = std::move(source.text); });
    }
    return text;
}

void Bundle::ReleaseUnusedAssets() {
    // Releasing a template can leave its pictures unused.
    for (size_t released = 1; released > 0;) {
        // At worst a template and its picture take three passes: the first drops the template, the
        // second the picture, and the third finds nothing and ends the loop.
        released = 0;
        for (Bundle* bundle : LiveBundles()) {
            released += std::erase_if(bundle->m_Slots, [](const auto& entry) {
                return !entry.second->isDamaged && entry.second->IsUnused();
            });
        }
    }
}

std::optional<std::string> Bundle::FindFile(std::string_view name, std::span<const std::string_view> extensions) const {
    for (const std::string_view extension : extensions) {
        // When several files match, the earliest extension in the list wins.
        if (std::string file = std::string(name).append(extension); m_Files.Has(file)) {
            return file;
        }
    }
    return std::nullopt;
}

bool Bundle::Parse(std::string_view name, const std::string& file, const std::function<void(AssetFile)>& parse) const {
    const std::string path = (m_Name.empty() ? "" : m_Name + "/") + std::string(name);
    try {
        // `value()` throws when the archive gives no content, so that case ends in the catch below
        // like a parse error.
        parse({path, m_Files.Read(file).value()});
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot load {}: {}", path, error.what());
        return false;
    }
}

// Spellings that fold alike share one slot, while one name asked for as two types gets two.
Bundle::SlotKey Bundle::KeyOf(std::string_view name, std::type_index type) { return {AssetPath::Fold(name), type}; }

} // namespace zen
