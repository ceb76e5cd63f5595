#include "sandbox/features/StarCloud.h"
#include "base/Strings.h"
#include "engine/assets/PackedContent.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "sandbox/Features.h"
#include "sandbox/features/MapBuildings.h"
#include "sandbox/features/TutorialGalaxy.h"

#include <pugixml.hpp>

namespace zen::sandbox {
namespace {

/// The pirate factions of the map, as the influence lists name them.
constexpr int kPirateClans = 9001;

/// The galaxy buff of a solar storm, and where the sandbox keeps its end.
constexpr int kSolarStorm = 1101;
constexpr std::string_view kStormEnd = "starcloud.storm-end";

/// Where in its galaxy a new station stands.
constexpr float kStationX = 260;
constexpr float kStationY = -180;

/// The galaxies of a star-cloud layout file, in its order. A server's galaxies have the index of their hex; an
/// instance zone's, the index that the instance galaxy table gives their system.
std::vector<CloudNode> ReadLayout(int layout, bool instance = false) {
    std::vector<CloudNode> found;
    const auto text = PackedContent::ReadText(fmt::format("xmls/bundle_s_starcloud/{}", layout));
    if (!text) return found;
    pugi::xml_document document;
    document.load_buffer(text->data(), text->size());
    std::map<std::string, int> indexes;
    std::vector<std::string> lists;
    for (const pugi::xml_node node : document.child("map").child("nodes").children("StarNode")) {
        CloudNode galaxy{.col = node.child("col").text().as_int(),
                         .row = node.child("row").text().as_int(),
                         .x = node.child("x").text().as_float(),
                         .z = node.child("z").text().as_float(),
                         .inZone =
                             node.child("pvpID").text().as_int() != 0 || node.child("instanceID").text().as_int() != 0};
        const std::string hex = fmt::format("{}_{}", galaxy.col, galaxy.row);
        galaxy.s = HexNameAndIndexUtil::getIndexByName(hex);
        if (instance) {
            const std::string system = node.child("sysName").text().as_string();
            const Row* row = nullptr;
            if (Table::Exists("galaxymap_c")) {
                for (const Row& each : Table::Named("galaxymap_c").Rows()) {
                    if (each["gm_systemid"].Text() == system) row = &each;
                }
            }
            galaxy.s = row ? row->Id() : -1;
        }
        indexes[hex] = galaxy.s;
        lists.emplace_back(node.child("nodeList").text().as_string());
        found.push_back(std::move(galaxy));
    }
    for (size_t n = 0; n < found.size(); ++n) {
        for (const std::string& name : Split(lists[n], '|')) {
            if (name.empty()) continue;
            const auto known = indexes.find(name);
            found[n].neighbours.push_back(known != indexes.end() ? known->second
                                                                 : HexNameAndIndexUtil::getIndexByName(name));
        }
    }
    return found;
}

/// Every galaxy of the home server's layout, in the layout's order.
const std::vector<CloudNode>& HomeCloud() {
    static const std::vector<CloudNode> nodes =
        ReadLayout(Table::Named("conf_kingdom_c").At(World::kHomeServer)["kingdom_template"].Int());
    return nodes;
}

/// The galaxies of the instance zone, whose layout stands apart from the servers'.
const std::vector<CloudNode>& InstanceCloud() {
    constexpr int kInstanceZone = 30000;
    static const std::vector<CloudNode> nodes = ReadLayout(kInstanceZone, true);
    return nodes;
}

const CloudNode* Find(const std::vector<CloudNode>& nodes, int s) {
    for (const CloudNode& node : nodes) {
        if (node.s == s) return &node;
    }
    return nullptr;
}

/// The galaxies of the home server's layout that lie in no zone, in the layout's order.
const std::vector<int>& HomeGalaxies() {
    static const std::vector<int> galaxies = [] {
        std::vector<int> found;
        for (const CloudNode& node : HomeCloud()) {
            if (!node.inZone) found.push_back(node.s);
        }
        return found;
    }();
    return galaxies;
}

int HomeGalaxy() { return HomeGalaxies().empty() ? 0 : HomeGalaxies().front(); }

/// The pirate clans' strongholds: bases a few jumps from the first station, whose influence marks out their
/// territory. They are picked by their place in the layout.
bool IsStronghold(int s) {
    const std::vector<int>& galaxies = HomeGalaxies();
    for (const size_t place : {8, 15})
        if (place < galaxies.size() && galaxies[place] == s) return true;
    return false;
}

void PlaceStation(Player& player) {
    if (!InTutorialGalaxy(player)) player.Base().position = FirstStationPlace();
}

/// Every galaxy of the home server; nobody holds any yet, and only those that the radar reaches carry findings.
void StarCloud(const CmdReqGetCloudMap& req, CmdRspCloudMap& rsp, Player& player) {
    rsp.flag = req.flag;
    rsp.k = req.k;
    if (req.k != player.Base().position->k) return;
    List<int> galaxies{player.Base().position->s};
    for (const int s : HomeGalaxies()) {
        if (!galaxies.Contains(s)) galaxies.Add(s);
    }
    for (const Ptr<ScoutInfo>& scouted : player.Data().db_radar->s_list) {
        if (!galaxies.Contains(scouted->s)) galaxies.Add(scouted->s);
    }
    for (const int s : galaxies) rsp.sys_list.Add(GalaxyRecord(player, s));
}

/// The commanders of the other servers, who are not this world's accounts, and how many days ago each server opened.
/// A server missing here has not opened yet. Ended servers still answer until their last players have moved on.
struct ServerCrowd {
    int k;
    int residents;
    int openedDaysAgo;
};
constexpr ServerCrowd kServerCrowds[] = {
    {1, 3650, 410}, {2, 7600, 380}, {3, 1200, 720}, {4, 9100, 200}, {5, 2300, 96},  {6, 3100, 150}, {7, 5400, 64},
    {8, 12400, 40}, {9, 600, 12},   {10, 900, 20},  {11, 8800, 75}, {12, 4500, 33}, {13, 300, 5},
};
constexpr int64_t kSecondsADay = 86'400;

/// Every opened server with its crowd: its residents and this world's players living there.
void BigMap(const CmdReqBigMap&, CmdRspBigMap& rsp, Player& player) {
    const int64_t now = player.Now();
    for (const ServerCrowd& crowd : kServerCrowds) {
        int members = crowd.residents;
        for (const Player& other : player.GetWorld().Players())
            if (other.Base().position && other.Base().position->k == crowd.k) ++members;
        rsp.openmap.Add(Share(BigMapInfo{.open_k = crowd.k,
                                         .open_time = static_cast<uint32_t>(now - crowd.openedDaysAgo * kSecondsADay),
                                         .member_num = members}));
    }
}

/// The alliances' daily influence gain: the player's alliance builds up faster than the pirate clans.
void SystemValue(const CmdReqSysValue& req, CmdRspSysValue& rsp, Player& player) {
    rsp.s = req.s;
    rsp.k = req.k;
    for (const int id : req.union_id) {
        if (id == kPirateClans) {
            rsp.value_list.Add(Share(SysValueInfo{.union_id = id, .sys_value = 20}));
        } else if (id == player.Data().union_user_info->union_id && id != 0) {
            rsp.value_list.Add(
                Share(SysValueInfo{.union_id = id,
                                   .sys_value = 35.5f,
                                   .build_list = {Share(BuildValueInfo{.s = req.s, .build_id = 3, .sys_value = 25}),
                                                  Share(BuildValueInfo{.s = req.s, .build_id = 2, .sys_value = 10})}}));
        }
    }
}

/// solar-storm SECONDS: a solar storm sweeps the player's home galaxy for that long.
void SeedSolarStorm(Player& player, const SeedArgs& args) {
    player.Saved().Number(kStormEnd) = player.Now() + args[0].Int();
}

} // namespace

Ptr<MapSysInfo> GalaxyRecord(const Player& player, int s) {
    const Ptr<Position>& home = player.Base().position;
    const bool watched = player.Data().db_radar->s_list.Any([&](const Ptr<ScoutInfo>& i) { return i->s == s; });
    if (IsStronghold(s) && s != home->s) {
        return Share(MapSysInfo{.inst = s,
                                .ifu_info = {Share(SysIfuInfo{.union_id = kPirateClans, .value = 1})},
                                .build_union = kPirateClans,
                                .union_id = kPirateClans});
    }
    if (s != home->s && !watched) return Share(MapSysInfo{.inst = s});
    const auto findings = New<SysRadarInfo>();
    if (s == home->s) {
        // The home galaxy holds a node of each of the three resources and two bands of pirates.
        for (const int type : {1, 2, 3}) findings->source_list.Add(Share(SysSrcInfo{.type = type, .num = 1}));
        for (const int monster : {101, 102}) findings->moster_list.Add(Share(SysSrcInfo{.type = monster, .num = 1}));
    }
    const auto record = Share(MapSysInfo{.inst = s, .build_union = BaseHolder(player, s), .radar_info = findings});
    if (s == home->s) {
        // The pirate clans hold most of the influence; the player's alliance, if any, some.
        record->ifu_info.Add(Share(SysIfuInfo{.union_id = kPirateClans, .value = 1500}));
        if (player.Data().union_user_info->union_id != 0) {
            record->ifu_info.Add(Share(SysIfuInfo{.union_id = player.Data().union_user_info->union_id, .value = 900}));
        }
        if (player.Saved().Has(kStormEnd) && player.Saved().Number(kStormEnd) > player.Now()) {
            record->buff_info = Share(SysBuffInfo{.buff_id = kSolarStorm,
                                                  .end_time = static_cast<uint32_t>(player.Saved().Number(kStormEnd))});
        }
    }
    return record;
}

Ptr<Position> FirstStationPlace() {
    static const int home = HomeGalaxy();
    return New<Position>(Position{.k = World::kHomeServer, .s = home, .x = kStationX, .y = kStationY});
}

const CloudNode* CloudNodeOf(int s, bool instance) { return Find(instance ? InstanceCloud() : HomeCloud(), s); }

List<int> RouteBetween(int from, int to, bool instance) {
    // Breadth first, neighbours in the layout's order: the route with the fewest jumps that the client finds too.
    std::map<int, int> cameFrom{{from, from}};
    std::vector<int> open{from};
    for (size_t next = 0; next < open.size(); ++next) {
        const CloudNode* node = CloudNodeOf(open[next], instance);
        if (!node) continue;
        for (const int s : node->neighbours) {
            if (!cameFrom.emplace(s, open[next]).second) continue;
            if (s == to) {
                List<int> route{to};
                for (int at = to; at != from;) route.Insert(0, at = cameFrom[at]);
                return route;
            }
            open.push_back(s);
        }
    }
    return {};
}

Ptr<UnionSimpleInfo> FactionSummary(int id) {
    if (id != kPirateClans) return nullptr;
    return Share(UnionSimpleInfo{
        .union_id = id,
        .union_name = "Pirate Clans",
        .union_nick = "PIR",
        .union_icon_info = Share(
            UnionIconInfo{.color_1 = 0xFF5A3C, .color_2 = 0x2B1A1A, .color_3 = 0xE0442E, .icon_1 = 7, .icon_2 = 2007}),
        .union_server = World::kHomeServer});
}

void AddStarCloud(Rulebook& rules) {
    rules.OnNewPlayer(PlaceStation);
    rules.On(StarCloud);
    rules.On(SystemValue);
    rules.On(BigMap);
    rules.Seed("solar-storm", SeedSolarStorm);
}

} // namespace zen::sandbox
