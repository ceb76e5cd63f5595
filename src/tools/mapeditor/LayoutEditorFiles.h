#pragma once

#include "base/List.h"
#include "base/Ptr.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zen {

struct GalaxyVO;

/// Where the layout editor keeps its files, below the profile: star-cloud layouts in "xmls/starcloud/", named after
/// their server number, and galaxy layouts in "xmls/galaxy/<server>/" ("pvp/" and "instance/" for the zones). Every
/// path it hands out is built from numbers, so nothing typed in the editor can reach outside these folders.
class LayoutEditorFiles {
public:
    static std::filesystem::path dataFolder();
    static std::filesystem::path starCloudFolder();
    /// "<server>.xml" in the star-cloud folder.
    static std::filesystem::path layoutFile(int k);
    static std::filesystem::path galaxyFolder(int k);

    /// The names without ".xml" of the layout files directly in the folder, sorted; none when it is missing.
    static List<std::string> xmlNames(const std::filesystem::path& folder);
    /// A layout's name read as its server number: digits only, and not too many of them.
    static std::optional<int> layoutNumber(std::string_view name);
    /// Whether the path names a layout file directly in the star-cloud folder.
    static bool isLayoutFile(const std::filesystem::path& path);

    /// One galaxy layout of server k's folder, or of its "task/" folder, by its file name, read and kept where the
    /// galaxy scene finds it. Throws when the name is no plain file name, the file is missing or does not read.
    static Ptr<GalaxyVO> readGalaxy(int k, const std::string& name);
    /// Every galaxy layout of server k's folder, with its file name, in name order; one that does not read is left
    /// out and logged.
    static List<std::pair<std::string, Ptr<GalaxyVO>>> readGalaxies(int k, const List<std::string>& leaveOut = {});

    /// Replaces the file in one step, making its folder when need be. False, and logged, on failure or on a path
    /// outside the star-cloud folder.
    [[nodiscard]] static bool writeLayout(const std::filesystem::path& path, std::string_view text);

    /// On the first visit, fills the folders with the layouts the game itself ships, so that the editor opens on
    /// real layouts and its galaxy choosers have galaxies to offer. Does nothing once the star-cloud folder is there.
    static void seedFromGame();
};

} // namespace zen
