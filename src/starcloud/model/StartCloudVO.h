#pragma once

#include "map/hex/StarNode.h"

#include <filesystem>

namespace zen {

/// One galaxy of a PvP or instance zone, laid onto a server's star cloud around the zone's centre galaxy.
struct PVPLayoutVO : Object {
    int worldCenterIndex = 0;
    /// The zone's star-cloud number.
    int pvpLayoutID = 0;
    int isPVPGate = 0;
    int worldCenterQ = 0;
    int worldCenterR = 0;
    int localQ = 0;
    int localR = 0;
    int localCenterQ = 0;
    int localCenterR = 0;
    int localIndex = 0;
    std::string sysName;
    /// One entry each, without neighbours of their own.
    List<Ptr<PVPLayoutVO>> neighbors;
    /// An instance zone's own place; a PvP zone's galaxy's place on the star cloud.
    float x = 0;
    float z = 0;

    int worldQ() const { return worldCenterQ + localQ - localCenterQ; }
    int worldR() const { return worldCenterR + localR - localCenterR; }
    int worldIndex() const;
};

/// A star-cloud layout: a whole server's travel graph of galaxies, or one PvP or instance zone.
struct StartCloudVO : Object {
    int Q = 125;
    int R = 125;
    /// The server or zone number it was loaded for.
    int K = 135;
    int isPvPLayout = 0;
    int isInstanceLayout = 0;
    List<Ptr<StarNode>> nodes;
    /// Galaxies shown outside the travel graph, such as the newbie galaxy: column and row only.
    List<Ptr<StarNode>> taskNodes;

    ~StartCloudVO() override;

    /// The layout of server or zone k, from "xmls/bundle_s_starcloud". Its layout number is replaced by k in every
    /// galaxy name. Throws if it cannot be read.
    static Ptr<StartCloudVO> fromK(int k);
    /// While set, a file "<k>.xml" of this folder is read in place of the bundle's layout k, as it stands: the layout
    /// editor's own files. Empty to read the bundle only.
    static void SetLocalFolder(std::filesystem::path folder);
    static Ptr<StartCloudVO> fromXML(std::string_view text);
    static std::string toXML(const StartCloudVO& data);
};

/// The layout file format.
class StarCloudVOTranslator {
public:
    /// Throws on text that is not XML, a missing or malformed value, or a neighbour that names no galaxy.
    static Ptr<StartCloudVO> ChangeXmlToStartCloudVO(std::string_view xmlStr);
    /// The gates' zone lists come from the current server's model.
    static std::string ChangeStarNodeListToXml(const StartCloudVO& scVO);
};

} // namespace zen
