/*
 * Maps server numbers to the editor's layout files and reads, lists, writes and seeds them. The
 * folder functions build on one another, from the profile folder down, and the readers and the
 * seeding take their paths from them. Seeding writes the star-cloud layouts first, then lists what
 * arrived to decide which galaxy bundles to copy. Reading one galaxy throws on failure, whereas
 * reading a whole folder catches that per file and goes on.
 */
#include "tools/mapeditor/LayoutEditorFiles.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "core/Profile.h"
#include "engine/assets/PackedContent.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace zen {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kXml = ".xml";
// Nine digits reach at most 999999999, which fits a 32-bit int, so layoutNumber cannot overflow
// while it adds up the digits.
constexpr size_t kMaxDigits = 9;

/// A loaded bundle of the game, or else the one the build packed beside the program.
Ptr<Bundle> OpenBundle(const std::string& name) {
    if (Ptr<Bundle> loaded = ABLoader::getABByName(name)) return loaded;
    try {
        return PackedContent::Open(name);
    } catch (const std::exception& error) {
        // An unreadable bundle becomes a null result, which CopyBundle counts as nothing copied,
        // so one bad bundle does not stop the seeding.
        Log::Warning("layout editor: bundle {} cannot be read: {}", name, error.what());
        return nullptr;
    }
}

enum class Copy { Layouts, Galaxies, GalaxiesAndTasks };

/// Copies the ".xml" entries of a bundle into the folder: the star-cloud layouts only (the bundle holds other tables
/// too), or galaxy layouts, with the newbie galaxies put aside in "task/".
int CopyBundle(const std::string& bundleName, const fs::path& folder, Copy what) {
    const Ptr<Bundle> bundle = OpenBundle(bundleName);
    if (!bundle) return 0;
    int copied = 0;
    for (const std::string& entry : bundle->Files().Entries()) {
        // Entries in subfolders of the bundle are passed over, as only plain file names are to be
        // joined to the target folder.
        if (!entry.ends_with(kXml) || entry.find('/') != std::string::npos) continue;
        const std::string name = entry.substr(0, entry.size() - kXml.size());
        if (what == Copy::Layouts && !LayoutEditorFiles::layoutNumber(name)) continue;
        const std::optional<std::string> text = bundle->ReadText(name);
        if (!text) continue;
        // With GalaxiesAndTasks, "7301_5_2.xml" lands in "task/" while "7301_4_2.xml" stays in the
        // folder itself.
        const bool task = what == Copy::GalaxiesAndTasks && name.find("_5_") != std::string::npos;
        if (WriteFileAtomically((task ? folder / "task" : folder) / entry, *text)) ++copied;
    }
    return copied;
}

} // namespace

fs::path LayoutEditorFiles::dataFolder() { return Profile::Folder(); }

fs::path LayoutEditorFiles::starCloudFolder() { return dataFolder() / "xmls" / "starcloud"; }

fs::path LayoutEditorFiles::layoutFile(int k) { return starCloudFolder() / fmt::format("{}.xml", k); }

fs::path LayoutEditorFiles::galaxyFolder(int k) {
    // All PvP servers share one folder and all instance servers another; any other number has a
    // folder of its own.
    const fs::path galaxies = dataFolder() / "xmls" / "galaxy";
    if (NodeProxy::isPvPCapital(k)) return galaxies / "pvp";
    if (NodeProxy::isInstanceCapital(k)) return galaxies / "instance";
    return galaxies / std::to_string(k);
}

List<std::string> LayoutEditorFiles::xmlNames(const fs::path& folder) {
    List<std::string> names;
    std::error_code error;
    // The error-code overloads keep a missing folder from throwing: the loop then does not run and
    // the list stays empty. A failure while advancing ends the scan with the names found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (path.extension() != kXml || !it->is_regular_file(error)) continue;
        names.Add(path.stem().string());
    }
    // Numbers in names count as numbers, so that "7301_9" comes before "7301_10".
    names.Sort([](const std::string& a, const std::string& b) {
        size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
                // At the end of the string the search yields npos; substr clamps the oversized
                // length, and the index is set to the string's size further down.
                const size_t endA = a.find_first_not_of("0123456789", i);
                const size_t endB = b.find_first_not_of("0123456789", j);
                const std::string_view x = std::string_view(a).substr(i, endA - i);
                const std::string_view y = std::string_view(b).substr(j, endB - j);
                // Comparing the lengths of digit runs first avoids converting them, so a run of
                // any length works: after the equal "7301_", "9" is shorter than "10" and comes
                // first.
                if (x.size() != y.size()) return x.size() < y.size();
                if (x != y) return x < y;
                i = endA == std::string::npos ? a.size() : endA;
                j = endB == std::string::npos ? b.size() : endB;
                continue;
            }
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
        // One name is used up here, and the one with less left comes first, so "7301" precedes
        // "7301_1". Equal names give false, as a sort's ordering must.
        return a.size() - i < b.size() - j;
    });
    return names;
}

std::optional<int> LayoutEditorFiles::layoutNumber(std::string_view name) {
    if (name.empty() || name.size() > kMaxDigits) return std::nullopt;
    // Tested against '0' to '9' directly, so signs, blanks and dots are refused and the loop below
    // sees digits alone.
    if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int number = 0;
    for (const char c : name) number = number * 10 + (c - '0');
    return number;
}

bool LayoutEditorFiles::isLayoutFile(const fs::path& path) {
    // Paths are compared as written, without asking the file system, so another spelling of the
    // same folder does not count.
    return path.parent_path() == starCloudFolder() && path.extension() == kXml &&
           layoutNumber(path.stem().string()).has_value();
}

Ptr<GalaxyVO> LayoutEditorFiles::readGalaxy(int k, const std::string& name) {
    // The name comes from a layout file; it may only name a file of the galaxy folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.starts_with('.'))
        Fail("\"{}\" is not the name of a galaxy layout", name);
    const fs::path folder = galaxyFolder(k);
    // The server's own folder wins over "task/" when both hold a file of this name.
    std::optional<std::string> text = ReadFile(folder / (name + ".xml"));
    if (!text) text = ReadFile(folder / "task" / (name + ".xml"));
    if (!text) Fail("there is no galaxy layout {} in {}", name, folder.string());
    return GalaxyDataParser::fromText(*text, k);
}

List<std::pair<std::string, Ptr<GalaxyVO>>> LayoutEditorFiles::readGalaxies(int k, const List<std::string>& leaveOut) {
    List<std::pair<std::string, Ptr<GalaxyVO>>> galaxies;
    // xmlNames does not descend into subfolders, so galaxies put aside in "task/" are not among
    // these, though readGalaxy still finds them by name.
    for (const std::string& name : xmlNames(galaxyFolder(k))) {
        if (leaveOut.Contains(name)) continue;
        try {
            galaxies.Add({name, readGalaxy(k, name)});
        } catch (const std::exception& error) {
            Log::Warning("layout editor: galaxy layout {} cannot be read: {}", name, error.what());
        }
    }
    return galaxies;
}

bool LayoutEditorFiles::writeLayout(const fs::path& path, std::string_view text) {
    // With an empty data folder the star-cloud folder would be a relative path, and the file would
    // end up below the working directory.
    if (dataFolder().empty() || !isLayoutFile(path)) {
        Log::Error("layout editor: {} is not a layout file of {}", path.string(), starCloudFolder().string());
        return false;
    }
    if (WriteFileAtomically(path, text)) return true;
    Log::Error("layout editor: {} could not be written", path.string());
    return false;
}

void LayoutEditorFiles::seedFromGame() {
    std::error_code error;
    // The folder's existence is the mark that seeding was done, so layouts the user changed or
    // deleted are not brought back.
    if (dataFolder().empty() || fs::exists(starCloudFolder(), error)) return;
    const Ptr<Bundle> layouts = OpenBundle("xmls/bundle_s_starcloud");
    // Nothing has been written at this point, so the folder is still missing and a later visit
    // tries again.
    if (!layouts) return;
    int copied = CopyBundle("xmls/bundle_s_starcloud", starCloudFolder(), Copy::Layouts);
    // Goes by the files that really arrived, so galaxies are fetched just for layouts the editor
    // can open.
    for (const std::string& name : xmlNames(starCloudFolder())) {
        const std::optional<int> k = layoutNumber(name);
        if (!k) continue;
        const std::string bundle = NodeProxy::isPvPCapital(*k)        ? "xmls/bundle_s_pvp"
                                   : NodeProxy::isInstanceCapital(*k) ? "xmls/bundle_s_instance"
                                                                      : fmt::format("xmls/bundle_s_{}", *k);
        copied += CopyBundle(bundle, galaxyFolder(*k),
                             NodeProxy::isNormalCapital(*k) ? Copy::GalaxiesAndTasks : Copy::Galaxies);
    }
    Log::Info("layout editor: {} layouts of the game copied to {}", copied, dataFolder().string());
}

} // namespace zen
