/*
 * Turns star-cloud layout XML into a graph of galaxies and writes such a graph back out. Reading
 * starts in fromK, which picks the source of the text, and ends in the translator, which makes the
 * galaxies first and joins them in a second pass, because a galaxy may list a neighbour that
 * stands later in the file. Writing takes the galaxies from the layout it is given, but fills the
 * zone lists of the gates from the NodeProxy of the current star cloud. Joined galaxies hold each
 * other, so a layout has to break those links when it dies.
 */
#include "starcloud/model/StartCloudVO.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "core/Singletons.h"
#include "core/TResources.h"
#include "core/Xml.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <pugixml.hpp>
#include <unordered_map>

namespace zen {
namespace {

constexpr const char* kLayoutBundle = "xmls/bundle_s_starcloud";
/// How far the born points of the editor's file lie along each connection.
constexpr float kBornReach = 5000 * 0.5f;

// The bar goes in as soon as there is text before it, so "3_4" and "5_6" give "3_4|5_6" and an
// empty list gives an empty string.
std::string Joined(const List<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : "|") + part;
    return joined;
}

void AddText(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
}

// The default float format of fmt is the shortest text that reads back as the same float, so a
// saved coordinate loses no precision.
std::string FloatText(float value) { return fmt::format("{}", value); }

std::filesystem::path g_LocalFolder;
const Singletons::ResetHook kReset([] { g_LocalFolder.clear(); });

} // namespace

// Goes by way of the galaxy name. With the zone centre at column 60, a local column of 12 and a
// local centre of 10, worldQ is 60 + 12 - 10 = 62; the row is worked out the same way.
int PVPLayoutVO::worldIndex() const {
    return HexNameAndIndexUtil::getIndexByName(fmt::format("{}_{}", worldQ(), worldR()));
}

// A node that someone keeps longer than its layout stays alive, but has no neighbours from here
// on.
StartCloudVO::~StartCloudVO() {
    // Neighbours hold each other; the layout lets them go.
    for (const Ptr<StarNode>& node : nodes) node->neighbors.Clear();
}

void StartCloudVO::SetLocalFolder(std::filesystem::path folder) { g_LocalFolder = std::move(folder); }

Ptr<StartCloudVO> StartCloudVO::fromK(int k) {
    if (!g_LocalFolder.empty()) {
        // A folder without a file for this k is no error: the bundle is read instead.
        if (const std::optional<std::string> text = ReadFile(g_LocalFolder / fmt::format("{}.xml", k))) {
            const Ptr<StartCloudVO> layout = fromXML(*text);
            layout->K = k;
            return layout;
        }
    }
    // The bundle file goes by the template number of the server, which can differ from k; hence
    // the renaming below.
    const int file = ServerConfProxy::GetInstance()->GetTemplateK(k);
    const Ptr<StartCloudVO> layout = fromXML(TResources::LoadText(std::to_string(file), kLayoutBundle));
    layout->K = k;
    // With file 135 and k 412, "135_7_2" becomes "412_7_2". The underscore belongs to the lead so
    // that a name starting with "1350_" does not match; names with another start stay as they are.
    const std::string lead = fmt::format("{}_", file);
    for (const Ptr<StarNode>& node : layout->nodes) {
        if (node->sysName.starts_with(lead)) node->sysName = fmt::format("{}_{}", k, node->sysName.substr(lead.size()));
    }
    return layout;
}

Ptr<StartCloudVO> StartCloudVO::fromXML(std::string_view text) {
    return StarCloudVOTranslator::ChangeXmlToStartCloudVO(text);
}

std::string StartCloudVO::toXML(const StartCloudVO& data) {
    return StarCloudVOTranslator::ChangeStarNodeListToXml(data);
}

Ptr<StartCloudVO> StarCloudVOTranslator::ChangeXmlToStartCloudVO(std::string_view xmlStr) {
    const XmlNode map = XmlNode::Parse(xmlStr).Find("map");
    if (!map) Fail("a star-cloud layout has no <map>");
    const auto layout = New<StartCloudVO>();
    layout->Q = map.Required<int>("Q");
    layout->R = map.Required<int>("R");
    layout->K = map.Required<int>("K");
    layout->isPvPLayout = map.Required<int>("isPvPLayout");
    layout->isInstanceLayout = map.ValueOr<int>("isInstanceLayout");

    std::map<std::string, std::string> neighbourTexts;
    for (const XmlNode& element : map.FindAll("nodes>0>StarNode")) {
        const auto node =
            New<StarNode>(element.Required<int>("col"), element.Required<int>("row"), element.Required<float>("x"),
                          element.Required<float>("z"), std::string(element.TextAt("sysName").value_or("")));
        if (!element.TextAt("sysName")) Fail("a galaxy of the star-cloud layout lacks <sysName>");
        const std::optional<std::string_view> list = element.TextAt("nodeList");
        if (!list) Fail("galaxy {} of the star-cloud layout lacks <nodeList>", node->name());
        // Kept aside as text until every galaxy exists.
        neighbourTexts[node->name()] = std::string(*list);
        node->pvpID = element.ValueOr<int>("pvpID");
        node->isPVPGate = element.ValueOr<int>("isPVPGate");
        node->instanceID = element.ValueOr<int>("instanceID");
        layout->nodes.Add(node);
    }
    // The first galaxy of each place, so that a full star cloud's neighbours are found without a search each.
    std::unordered_map<std::int64_t, Ptr<StarNode>> byPlace;
    // The column fills the upper 32 bits and the row the lower ones: column 2, row 3 gives
    // 8589934595. The unsigned cast keeps a negative row from spilling its sign bits over the
    // column.
    const auto place = [](int col, int row) { return (std::int64_t(col) << 32) | std::uint32_t(row); };
    for (const Ptr<StarNode>& node : layout->nodes) byPlace.try_emplace(place(node->col, node->row), node);
    for (const Ptr<StarNode>& node : layout->nodes) {
        for (const std::string& piece : Split(neighbourTexts[node->name()], '|')) {
            if (piece.empty()) continue;
            const List<std::string> parts = Split(piece, '_');
            Ptr<StarNode> found;
            // "12_7" looks up column 12, row 7. A piece with more or fewer parts finds nothing and
            // fails below just like an unknown place.
            if (parts.Count() == 2) {
                const auto at =
                    byPlace.find(place(SplitToList::Convert<int>(parts[0]), SplitToList::Convert<int>(parts[1])));
                if (at != byPlace.end()) found = at->second;
            }
            if (!found) Fail("item.name 里找不到 : {}", piece);
            // The link runs one way, as listed. A road in both directions needs each galaxy in the
            // other's list.
            node->neighbors.Add(found);
        }
    }
    // Task galaxies are read after the joining and are not in byPlace, so a nodeList cannot name
    // one.
    for (const XmlNode& element : map.FindAll("TaskNodes>0>TaskNode")) {
        layout->taskNodes.Add(New<StarNode>(element.Required<int>("col"), element.Required<int>("row")));
    }
    return layout;
}

// The elements inst, local, world and bornList are derived from other values, and the reader above
// takes none of them back. A change to them therefore does not show in a layout that is saved and
// loaded again.
std::string StarCloudVOTranslator::ChangeStarNodeListToXml(const StartCloudVO& scVO) {
    pugi::xml_document document;
    pugi::xml_node map = document.append_child("map");
    AddText(map, "Q", std::to_string(scVO.Q));
    AddText(map, "R", std::to_string(scVO.R));
    AddText(map, "K", std::to_string(scVO.K));
    AddText(map, "isPvPLayout", std::to_string(scVO.isPvPLayout));
    AddText(map, "isInstanceLayout", std::to_string(scVO.isInstanceLayout));
    pugi::xml_node nodes = map.append_child("nodes");
    // None while K is negative; the gates then get empty zone lists.
    const Ptr<NodeProxy> model = NodeProxy::getProxyByK(NodeProxy::K());
    for (const Ptr<StarNode>& node : scVO.nodes) {
        pugi::xml_node element = nodes.append_child("StarNode");
        AddText(element, "sysName", node->sysName);
        AddText(element, "col", std::to_string(node->col));
        AddText(element, "row", std::to_string(node->row));
        AddText(element, "inst", std::to_string(node->index()));
        AddText(element, "x", FloatText(node->x));
        AddText(element, "z", FloatText(node->z));
        AddText(element, "pvpID", std::to_string(node->pvpID));
        AddText(element, "isPVPGate", std::to_string(node->isPVPGate));
        if (node->isPVPGate == 1) {
            List<std::string> local, world;
            if (model) {
                const bool instance = node->instanceID != 0;
                for (const Ptr<PVPLayoutVO>& entry : instance ? model->instanceEntries() : model->pvpEntries()) {
                    // An instance gate lists the galaxies of its own zone only, a PvP gate those
                    // of all PvP zones.
                    if (instance && entry->pvpLayoutID != node->instanceID) continue;
                    // Both lists grow together, so the n-th local index and the n-th world index
                    // mean the same galaxy.
                    local.Add(std::to_string(entry->localIndex));
                    world.Add(std::to_string(entry->worldIndex()));
                }
            }
            AddText(element, "local", Joined(local));
            AddText(element, "world", Joined(world));
        }
        AddText(element, "instanceID", std::to_string(node->instanceID));
        List<std::string> names, born;
        for (const Ptr<StarNode>& neighbour : node->neighbors) {
            names.Add(neighbour->name());
            // Only the direction counts, not the distance: a neighbour 30 along x and 40 along z
            // gives about "1500_2000", and so does one at 300 and 400.
            const float angle = std::atan2(neighbour->z - node->z, neighbour->x - node->x);
            born.Add(FloatText(std::cos(angle) * kBornReach) + "_" + FloatText(std::sin(angle) * kBornReach));
        }
        AddText(element, "nodeList", Joined(names));
        AddText(element, "bornList", Joined(born));
    }
    pugi::xml_node tasks = map.append_child("TaskNodes");
    for (const Ptr<StarNode>& node : scVO.taskNodes) {
        pugi::xml_node element = tasks.append_child("TaskNode");
        AddText(element, "col", std::to_string(node->col));
        AddText(element, "row", std::to_string(node->row));
        AddText(element, "inst", std::to_string(node->index()));
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

} // namespace zen
