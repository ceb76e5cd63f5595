/*
 * Splits the assets into built-in entries and bundles, works out which bundles need which, and
 * writes each group as a zip archive. Every archive carries the hash of its entries as its
 * comment, and that is how a later run finds out that it can leave the file alone. The same hash
 * yields the version in the bundle list. Entries only hold views, so the asset set and the
 * manifest text must live until the archives are closed. Stale files go before the bundles are
 * written, and the lists come last.
 */
#include "Output.h"

#include "Csv.h"
#include "engine/assets/AssetPath.h"

#include <fmt/format.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <set>

namespace zen::packer {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kManifestBundle = "standalone";
constexpr std::string_view kBundleList = "bundle_list.xml";
constexpr uint64_t kVersionCount = 1'000'000'000;
// In the DOS date format the day takes the low five bits, the month the next four and the years
// since 1980 the rest: 0x21 is 32 + 1, month 1 and day 1.
constexpr zip_uint16_t kFirstOfJanuary1980 = 0x21;
constexpr zip_uint32_t kFastestCompression = 1;

/// Entry name to content.
using Entries = std::map<std::string, std::string_view>;

/// 64-bit FNV-1a.
uint64_t HashOf(const Entries& entries) {
    uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&hash](std::string_view bytes) {
        // Unsigned, because a negative char would be sign-extended and change the upper bits of
        // the hash.
        for (const unsigned char byte : bytes) {
            hash = (hash ^ byte) * 0x100000001b3;
        }
    };
    for (const auto& [name, text] : entries) {
        // The size marks where a text ends, so that bytes cannot move between an entry and the
        // next unnoticed: name "a" with text "bc" is mixed as "a 2 bc". The map's order makes the
        // hash independent of the order of insertion.
        mix(fmt::format("{} {} ", name, text.size()));
        mix(text);
    }
    return hash;
}

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Zip OpenZip(const fs::path& file, int flags) { return {zip_open(file.c_str(), flags, nullptr), zip_discard}; }

/// An archive's comment is the hash of its entries.
bool IsUpToDate(const fs::path& file, const std::string& stamp) {
    // A file that is missing or is no readable archive gives a null handle and so counts as out of
    // date. The comment belongs to the handle and has to be compared while that is open.
    const Zip zip = OpenZip(file, ZIP_RDONLY);
    const char* comment = zip ? zip_get_archive_comment(zip.get(), nullptr, 0) : nullptr;
    return comment != nullptr && comment == stamp;
}

bool AddEntry(zip_t* zip, const std::string& name, std::string_view text, zip_int32_t method) {
    // The last argument, 0, leaves the buffer with the caller. libzip reads it only in zip_close,
    // so `text` must live until then.
    zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when adding succeeds; after a failure it still has to
    // be freed here.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // The fixed date keeps the time of the build out of the archive.
    return zip_set_file_compression(zip, index, method, kFastestCompression) == 0 &&
           zip_file_set_dostime(zip, index, 0, kFirstOfJanuary1980, 0) == 0;
}

/// False when the file was up to date.
bool WriteArchive(const fs::path& file, const Entries& entries, uint64_t hash, zip_int32_t method) {
    const std::string stamp = fmt::format("{:016x}", hash);
    if (IsUpToDate(file, stamp)) {
        return false;
    }
    fs::create_directories(file.parent_path());
    Zip zip = OpenZip(file, ZIP_CREATE | ZIP_TRUNCATE);
    const auto add = [&](const auto& entry) { return AddEntry(zip.get(), entry.first, entry.second, method); };
    // The null check must come first, since `add` uses the handle. zip_close does the actual
    // writing; if a step fails, the handle is still ours and its deleter discards it.
    if (!zip || !std::ranges::all_of(entries, add) ||
        zip_set_archive_comment(zip.get(), stamp.data(), static_cast<zip_uint16_t>(stamp.size())) != 0 ||
        zip_close(zip.get()) != 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
    // A successful zip_close has already freed the handle, so the deleter must not run on it.
    std::ignore = zip.release();
    return true;
}

void WriteText(const fs::path& file, const std::string& text) {
    if (fs::exists(file) && ReadFile(file) == text) {
        return;
    }
    fs::create_directories(file.parent_path());
    // The flush brings write errors to light while the stream is still being tested.
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

/// The bundles of all asset paths that occur in the entries.
std::set<std::string> BundlesNamedIn(const Entries& entries) {
    constexpr std::string_view kMark = "bundle_";
    constexpr std::string_view kDelimiters = " \t\r\n\"'<>=,;|()";
    std::set<std::string> bundles;
    for (const auto& [name, text] : entries) {
        for (size_t at = text.find(kMark); at != std::string_view::npos; at = text.find(kMark, at + 1)) {
            // Widens the hit to the whole path round it: in src="model/bundle_x/a.obj" it runs
            // from behind the first quote up to the second. With no delimiter in front, npos + 1
            // wraps to 0, the start of the text.
            const size_t begin = text.find_last_of(kDelimiters, at) + 1;
            bundles.insert(AssetPath::BundleOf(text.substr(begin, text.find_first_of(kDelimiters, at) - begin)));
        }
    }
    return bundles;
}

std::string ManifestOf(const std::map<std::string, Entries>& bundles) {
    std::string xml = "<manifest>\n";
    for (const auto& [name, entries] : bundles) {
        xml += fmt::format("<bundle name=\"{}\">", name);
        // A table that names a model does not need it loaded.
        for (const std::string& needed :
             name.starts_with("xmls/") ? std::set<std::string>() : BundlesNamedIn(entries)) {
            // Drops the bundle itself and names that no bundle has, such as a chance match in a
            // text.
            if (needed != name && bundles.contains(needed)) {
                AppendElement(xml, "needs", needed);
            }
        }
        xml += "</bundle>\n";
    }
    return xml + "</manifest>\n";
}

void RemoveOtherBundles(const fs::path& folder, const std::map<std::string, Entries>& bundles) {
    fs::create_directories(folder);
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        const bool isBundle = bundles.contains(name);
        // A bundle is a file, so a directory with a bundle's name has to go, while other
        // directories stay, as "xmls" does above "xmls/bundle_conf_1". Files go unless they are a
        // bundle or the list.
        if (entry.is_directory() ? isBundle : !isBundle && name != kBundleList) {
            stale.push_back(entry.path());
        }
    }
    // Removed only now, because deleting during the walk would disturb the iterator. A path that
    // went with its parent is no error for remove_all.
    for (const fs::path& path : stale) {
        fs::remove_all(path);
    }
}

} // namespace

int WriteOutput(const AssetSet& assets, const fs::path& folder) {
    Entries builtIn;
    std::map<std::string, Entries> bundles;
    for (const auto& [key, asset] : assets.All()) {
        if (const std::string bundle = AssetPath::BundleOf(asset.path); bundle.empty()) {
            builtIn.emplace(asset.path, asset.text);
        } else {
            bundles[bundle].emplace(AssetPath::Name(asset.path), asset.text);
        }
    }
    // Built before the manifest's own bundle is added, so the manifest does not list itself.
    const std::string manifest = ManifestOf(bundles);
    bundles[std::string(kManifestBundle)].emplace("AssetBundleManifest.xml", manifest);

    int written = WriteArchive(folder / "resources.zip", builtIn, HashOf(builtIn), ZIP_CM_STORE);
    // Has to run before the loop: a leftover directory would block a bundle file of the same name.
    RemoveOtherBundles(folder / "bundles", bundles);
    std::string list = "<AB>\n";
    for (const auto& [name, entries] : bundles) {
        const uint64_t hash = HashOf(entries);
        written += WriteArchive(folder / "bundles" / name, entries, hash, ZIP_CM_DEFLATE);
        // The version lies between 1 and 1,000,000,000 and is never 0: a hash of 2,000,000,007
        // gives 8.
        list += fmt::format("<bundle><name>{}</name><ver>{}</ver></bundle>\n", name, hash % kVersionCount + 1);
    }
    // Written after the archives, so that when one of them fails the old list stays in place.
    WriteText(folder / "bundles" / kBundleList, list + "</AB>\n");
    WriteText(folder / "StreamingAssets/asset_bundles" / kManifestBundle / kBundleList, "<AB>\n</AB>\n");
    return written;
}

} // namespace zen::packer
