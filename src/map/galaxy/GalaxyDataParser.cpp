/*
 * Turns a galaxy's XML layout into a shared GalaxyVO and caches it by systemID. The constructor
 * tries the cache, then either parses the given text or works out file and bundle from the name;
 * fromText skips the cache lookup. All of these end in setSource, which reads the bodies, finds
 * the galaxy that shows the layout and stores the result. Since readers share the cached object, a
 * change made through one pointer would reach them all.
 */
#include "map/galaxy/GalaxyDataParser.h"

#include "base/Error.h"
#include "base/Strings.h"
#include "core/Singletons.h"
#include "core/SplitToList.h"
#include "core/TResources.h"
#include "core/Xml.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"

#include <map>

namespace zen {
namespace {

std::map<std::string, Ptr<GalaxyVO>, std::less<>> g_Layouts;
// The hook empties the cache only; layouts already handed out live on through their own Ptr.
const Singletons::ResetHook kReset([] { g_Layouts.clear(); });

/// Size classes of suns: the upper end of each radius band.
constexpr float kSunBands[] = {100, 110, 125, 150};

// Gives the part before the first underscore, "12" for "12_3_4". A name with no underscore comes
// back whole.
std::string Prefix(const std::string& name) { return name.substr(0, name.find('_')); }

std::string BodyName(std::string name) {
    std::erase(name, '\n');
    for (int numeral = 1; numeral <= 11; ++numeral) {
        // Turns markers into Roman numerals, "#4#" into "IV". The closing hash keeps "#1#" from
        // matching inside "#11#".
        name = Replace(name, fmt::format("#{}#", numeral), GalaxyDataParser::romaStr[numeral - 1]);
    }
    return name;
}

// Searches the ordinary nodes first, then the PvP and the instance nodes, and takes the first
// whose sysName equals the id. A normal star cloud without a server row gives -1 before any proxy
// is asked for.
int FindShowingGalaxy(int k, const std::string& systemID) {
    if (NodeProxy::isNormalCapital(k) && !ServerConfProxy::GetInstance()->FindDataVO(k)) return -1;
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(k);
    if (!proxy) return -1;
    const auto showing = [&](const Ptr<StarNode>& node) { return node->sysName == systemID; };
    Ptr<StarNode> node = proxy->nodes().Find(showing);
    if (!node) node = proxy->getAllPvpNodes(-1).Find(showing);
    if (!node) node = proxy->getAllInstanceNodes().Find(showing);
    return node ? node->index() : -1;
}

} // namespace

// Each band includes its upper end: radius 110 gives 1, 110.5 gives 2, and above 150 gives -1.
// Suns of type 6 also give -1. Writing the test as !(radius > 0) rejects NaN too.
int StarVO::size() const {
    if (type != 1 || !(radius > 0)) return -1;
    for (int band = 0; band < int(std::size(kSunBands)); ++band) {
        if (radius <= kSunBands[band]) return band;
    }
    return -1;
}

Ptr<StarVO> GalaxyVO::sun() const {
    return starList.Find([](const Ptr<StarVO>& star) { return star->type == 1 || star->type == 6; });
}

float GalaxyVO::maxRadius() const {
    float farthest = radius;
    // Measures to a body's centre and ignores its own radius. Starting from the outer circle also
    // covers a layout without bodies.
    for (const Ptr<StarVO>& star : starList) farthest = std::max(farthest, glm::length(star->position()));
    return farthest;
}

Ptr<GalaxyVO> GalaxyVO::clone() const {
    const auto copy = New<GalaxyVO>();
    copy->k = k;
    copy->s = s;
    copy->sysName = sysName;
    copy->systemID = systemID;
    copy->radius = radius;
    copy->starList = starList;
    return copy;
}

GalaxyDataParser::GalaxyDataParser(const std::string& name, bool isName) {
    // A hit needs the name to equal a stored systemID, which is why setSource rewrites the id's
    // prefix for normal star clouds.
    if (const auto cached = g_Layouts.find(name); cached != g_Layouts.end()) {
        m_Data = cached->second;
        return;
    }
    if (!isName) {
        setSource(name, 0);
        return;
    }

    const int k = SplitToList::Convert<int>(Prefix(name));
    const std::string rest = name.find('_') == std::string::npos ? "" : name.substr(name.find('_') + 1);
    // Normal star clouds share template files. If cloud 7 uses template 2, "7_3_4" loads "2_3_4"
    // from "xmls/bundle_s_2", while 7 is still passed to setSource.
    const int file = NodeProxy::isNormalCapital(k) ? ServerConfProxy::GetInstance()->GetTemplateK(k) : k;
    const std::string bundle = NodeProxy::isPvPCapital(k)        ? "xmls/bundle_s_pvp"
                               : NodeProxy::isInstanceCapital(k) ? "xmls/bundle_s_instance"
                                                                 : fmt::format("xmls/bundle_s_{}", file);
    setSource(TResources::LoadText(fmt::format("{}_{}", file, rest), bundle), k);
}

Ptr<GalaxyVO> GalaxyDataParser::fromText(std::string_view xmlText, int k) {
    GalaxyDataParser parser;
    parser.setSource(xmlText, k);
    return parser.m_Data;
}

void GalaxyDataParser::setSource(std::string_view xmlText, int k) {
    const XmlNode system = XmlNode::Parse(xmlText).Find("system");
    if (!system) Fail("a galaxy layout has no <system>");
    const auto galaxy = New<GalaxyVO>();
    const std::string fileID = system.Required<std::string>("system_id");
    // A normal cloud keeps the caller's k: with k 7, the file id "2_3_4" becomes "7_3_4".
    // Otherwise the file's own k and id are used, and the argument is dropped.
    if (NodeProxy::isNormalCapital(k)) {
        galaxy->k = k;
        // Only the leading star-cloud number is the template's; the rest of the id stays as it is.
        galaxy->systemID = std::to_string(k) + fileID.substr(Prefix(fileID).size());
    } else {
        galaxy->k = system.Required<int>("k");
        galaxy->systemID = fileID;
    }
    if (const auto name = system.TextAt("system_name")) galaxy->sysName = *name;
    galaxy->radius = system.Required<float>("maxcircle");

    int index = 0;
    for (const XmlNode& element : system.FindAll("node")) {
        const auto star = New<StarVO>();
        star->id = element.Required<int>("id");
        star->type = element.Required<int>("type");
        star->subType = element.Required<int>("subtype");
        star->param = element.Required<int>("param");
        star->parent = element.Required<int>("parent");
        star->color = element.Required<int>("color");
        star->sourceType = element.Required<int>("sourcetype");
        star->sourceNum = element.Required<int>("sourcenum");
        star->name = BodyName(element.Required<std::string>("system_name"));
        star->x = element.Required<float>("col");
        star->z = element.Required<float>("row");
        star->radius = element.Required<float>("circle");
        star->haveBelt = element.Required<int>("flag") == 1;
        star->k = galaxy->k;
        star->systemID = galaxy->systemID;
        // Numbers follow file order, and GalaxyUtil derives its explored bits from the same order,
        // so bodies must not be sorted or skipped here.
        star->index = index++;
        galaxy->starList.Add(star);
    }
    // Found after the bodies: looking for the galaxy may load the star cloud, which must not leave a half layout.
    galaxy->s = FindShowingGalaxy(galaxy->k, galaxy->systemID);
    // Stored only once everything has been read, so a missing field that throws leaves the cache
    // as it was. An earlier layout with the same id is replaced.
    g_Layouts[galaxy->systemID] = galaxy;
    m_Data = galaxy;
}

std::string GalaxyDataParser::getGalaxyXMLPath(const std::string& name) {
    const int k = SplitToList::Convert<int>(Prefix(name));
    if (NodeProxy::isPvPCapital(k)) return "xmls/galaxy/pvp/" + name;
    if (NodeProxy::isInstanceCapital(k)) return "xmls/galaxy/instance/" + name;
    // A name containing "_5_" lies in the task folder: "7_5_1" gives "xmls/galaxy/7/task/7_5_1".
    return fmt::format("xmls/galaxy/{}/{}{}", k, name.find("_5_") != std::string::npos ? "task/" : "", name);
}

} // namespace zen
