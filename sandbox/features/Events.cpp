#include "sandbox/features/Events.h"

#include "engine/assets/PackedContent.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"
#include "sandbox/features/Fleets.h"

#include <pugixml.hpp>

namespace zen::sandbox {
namespace {

/// The kinds that an event list request names.
constexpr int kAllKinds = 0;
constexpr int kZoneKind = 1;
constexpr int kZoneEvent = 10'000;
constexpr int kZoneFight = 3;
constexpr int kWorldKind = 2;
constexpr int kUnionKind = 3;
constexpr int kFightKind = 4;
constexpr int kRankKind = 5;
constexpr int kRankRunning = 3;
constexpr int kUnionRunning = 3;
constexpr int kFightRunning = 3;
/// The id of the war that the "server-battle" seed runs, which is also its personal ranking's.
constexpr int kServerBattle = 9001;
/// The alliances that the "server-battle" seed adds beside the player's.
constexpr int kHomeRival = 30001;
constexpr int kEnemyRival = 30002;
constexpr int kRanking = 1;
/// The claim type of a tier of the war between servers.
constexpr int kServerBattleKind = 0;
/// The boss hunt is a rank event of its own kind, with a boss of each player's.
constexpr int kBossKind = 2;
constexpr int kBossAwards = 3;
constexpr int kBossMonster = 1;
constexpr uint32_t kBossTime = 3600;
/// The map names the dreadnought "0_103": no owner, and the monster it is.
constexpr int kBossShow = 103;
/// The hunt's points for each point of damage done to the dreadnought.
constexpr uint64_t kPointsPerDamage = 10;
constexpr int kDay = 86'400;
/// The mission event that the "events" seed opens, a row of gradeevent_c.
constexpr int kSurvey = 1;
constexpr int kAvoidanceBuff = 302;
/// The world story's first chapter, and the exploration of it that the player has finished.
constexpr int kStoryChapter = 1001;
constexpr int kFinishedSidePlot = 4;
/// The event buff and the event building that the alliance event hands out here.
constexpr int kUprisingBuff = 103;
constexpr int kEventBeacon = 901;
/// One explore draw in this many is lucky, and brings its find this many times over.
constexpr int kLuckyOdds = 4;
constexpr int kLuckyFactor = 3;

SavedState& Events(Player& player) { return player.GetWorld().Saved().Part("events"); }
List<Ptr<RankEventInfo>>& RankEvents(Player& player) { return Events(player).Records<RankEventInfo>("rank"); }
List<Ptr<UnionEventInfo>>& UnionEvents(Player& player) { return Events(player).Records<UnionEventInfo>("union"); }
List<Ptr<WorldEventInfo>>& WorldEvents(Player& player) { return Events(player).Records<WorldEventInfo>("world"); }
List<Ptr<FightEventInfo>>& FightEvents(Player& player) { return Events(player).Records<FightEventInfo>("fight"); }
List<Ptr<InstanceEventInfo>>& Zones(Player& player) { return Events(player).Records<InstanceEventInfo>("zones"); }

bool Covers(int asked, int kind) { return asked == kAllKinds || asked == kind; }

/// Only the home server runs events here; another server's list is empty.
void EventList(const CmdReqGetEventList& req, CmdRspGetEventList& rsp, Player& player) {
    rsp.k = req.k;
    rsp.type = req.type;
    rsp.end_flag = 1;
    if (req.k != player.Base().base_k) return;
    if (Covers(req.type, kZoneKind)) rsp.instanece_event_info = Zones(player);
    if (Covers(req.type, kWorldKind)) rsp.world_event_list = WorldEvents(player);
    if (Covers(req.type, kUnionKind)) rsp.union_event_list = UnionEvents(player);
    if (Covers(req.type, kFightKind)) rsp.fight_event_info = FightEvents(player);
    if (Covers(req.type, kRankKind)) rsp.rank_event_info = RankEvents(player);
}

void EventInfo(const CmdReqGetEventInfo& req, CmdRspGetEventInfo& rsp, Player& player) {
    rsp.world_event_info = WorldEvents(player).FindBy(&WorldEventInfo::inst_id, req.inst_id);
    rsp.union_event_info = UnionEvents(player).FindBy(&UnionEventInfo::inst_id, req.inst_id);
    rsp.fight_event_info = FightEvents(player).FindBy(&FightEventInfo::inst_id, req.inst_id);
    rsp.rank_event_info = RankEvents(player).FindBy(&RankEventInfo::inst_id, req.inst_id);
    rsp.instance_event_list = Zones(player).FindBy(&InstanceEventInfo::inst_id, req.inst_id);
}

/// The PvP zone's layout, placed in the home server's star cloud at its centre galaxy.
constexpr int kPvPLayout = 10'001;
constexpr int kGateRing = 0;
constexpr int kHubRing = 1;
/// The buildings at the gate and on the hubs, rows of spacebuild_c.
constexpr int kGateCitadel = 1001;
constexpr int kHubBastion = 1002;
/// Where in its galaxy a centre stands, and how long ago its hull and shield were measured.
constexpr float kCentreX = 180;
constexpr float kCentreY = 120;
constexpr int kChargedAgo = 1800;

constexpr int kOuterRing = 2;

/// The galaxies of the home server's star cloud that make up the zone, with their ring, found as the client finds
/// them: the zone's layout laid over the galaxy that anchors it. The gate and the hubs beside it hold a contested
/// centre; fleets join the zone in the outer ring.
const std::map<int, int>& ZoneRings() {
    static const std::map<int, int> rings = [] {
        std::map<int, int> found;
        const auto load = [](pugi::xml_document& document, int layout) {
            const auto text = PackedContent::ReadText(fmt::format("xmls/bundle_s_starcloud/{}", layout));
            return text && document.load_buffer(text->data(), text->size());
        };
        const int home = Table::Named("conf_kingdom_c").At(World::kHomeServer)["kingdom_template"].Int();
        pugi::xml_document cloud, zone;
        if (!load(cloud, home) || !load(zone, kPvPLayout)) return found;
        const auto place = [](const pugi::xml_node& node) {
            return std::pair(node.child("col").text().as_int(), node.child("row").text().as_int());
        };
        std::optional<std::pair<int, int>> anchor;
        for (const pugi::xml_node node : cloud.child("map").child("nodes").children("StarNode"))
            if (node.child("pvpID").text().as_int() == kPvPLayout) anchor = place(node);
        if (!anchor) return found;
        const auto galaxies = zone.child("map").child("nodes").children("StarNode");
        std::string hubs;
        for (const pugi::xml_node node : galaxies)
            if (node.child("isPVPGate").text().as_int() == 1)
                hubs = fmt::format("|{}|", node.child("nodeList").text().get());
        for (const pugi::xml_node node : galaxies) {
            const auto [col, row] = place(node);
            const bool gate = node.child("isPVPGate").text().as_int() == 1;
            const bool hub = hubs.find(fmt::format("|{}_{}|", col, row)) != std::string::npos;
            const std::string world = fmt::format("{}_{}", anchor->first + col, anchor->second + row);
            found[HexNameAndIndexUtil::getIndexByName(world)] = gate ? kGateRing : hub ? kHubRing : kOuterRing;
        }
        return found;
    }();
    return rings;
}

const std::map<int, int>& CentreRings() {
    static const std::map<int, int> rings = [] {
        std::map<int, int> found = ZoneRings();
        std::erase_if(found, [](const auto& galaxy) { return galaxy.second == kOuterRing; });
        return found;
    }();
    return rings;
}

int GateGalaxy() {
    for (const auto& [s, ring] : CentreRings())
        if (ring == kGateRing) return s;
    return 0;
}

Ptr<HingeStatus> HingeAt(Player& player, int s) {
    if (Zones(player).Empty()) return nullptr;
    return Zones(player)[0]->hinge_status.Find([&](const Ptr<HingeStatus>& h) { return h->pos && h->pos->s == s; });
}

/// The fleets that reinforce a centre are not kept here: the centre tells its holder only who holds it.
void CenterData(const CmdReqGetCenterData& req, CmdRspGetCenterData& rsp, Player& player) {
    rsp.center_data = New<zen::CenterData>();
    const auto ring = CentreRings().find(req.s);
    if (Zones(player).Empty() || ring == CentreRings().end()) return;
    const Ptr<HingeStatus> hinge = HingeAt(player, req.s);
    rsp.center_data->position = Share(Position{.k = req.k, .s = req.s, .x = kCentreX, .y = kCentreY});
    rsp.center_data->union_id = hinge ? hinge->union_id : 0;
    rsp.center_data->build_id = ring->second == kGateRing ? kGateCitadel : kHubBastion;
}

/// The chapters that the home server's story has reached; another server's is not kept here.
void History(const CmdReqGetHistoryList& req, CmdRspGetHistoryList& rsp, Player& player) {
    rsp.k = req.k;
    if (req.k == player.Base().base_k) rsp.histroy_info = Events(player).Records<WorldHistoryInfo>("history");
}

/// The buildings of a server's side taken by the other side, and the captures that the server's side is making.
List<Ptr<CaptureBuildInfo>>& CapturedBuildings(Player& player, int k) {
    return Events(player).Records<CaptureBuildInfo>(fmt::format("captured-buildings.{}", k));
}
List<Ptr<CaptureBuildInfo>>& Captures(Player& player, int k) {
    return Events(player).Records<CaptureBuildInfo>(fmt::format("captures.{}", k));
}

/// Empty unless the "server-battle" seed has run.
void CaptureInfo(const CmdReqGetCaptureInfo& req, CmdRspGetCaptureInfo& rsp, Player& player) {
    rsp.k = req.k;
    rsp.cap_build_list = CapturedBuildings(player, req.k);
    rsp.col_self_build_list = Captures(player, req.k);
}

/// The systems each alliance of a server has captured in the war between servers.
List<Ptr<CaptureSysInfo>>& CapturedSystems(Player& player, int k) {
    return Events(player).Records<CaptureSysInfo>(fmt::format("captured-systems.{}", k));
}

void CaptureSys(const CmdReqGetCaputreSys& req, CmdRspGetCaputreSys& rsp, Player& player) {
    rsp.k = req.k;
    rsp.capture_sys_info = CapturedSystems(player, req.k);
}

void AvoidWar(const CmdReqAvoidWar& req, CmdRspAvoidWar& rsp, Player& player) {
    const Ptr<DBUnionData>& alliance = player.Login().union_data;
    Require(alliance && alliance->union_id == req.union_id, Result::NotAllowed);
    AvoidWarInfo& avoid = alliance->avoid_war_info.Ensure();
    Require(player.Now() >= avoid.avoid_war_end_time, Result::AlreadyDone);
    avoid.event_id = req.event_id;
    avoid.avoid_war_end_time = player.Now() + Table::Named("mapbuff").At(kAvoidanceBuff)["mapbuff_bufftime"].Int();
    rsp.union_id = req.union_id;
    rsp.end_time = static_cast<int>(avoid.avoid_war_end_time);
}

/// Whether the player's numbers reach a tier: points for the rank event, for the boss hunt the boss's hull left.
bool Reaches(const GameRankEventInfo& own, const Row& row, int64_t threshold, int kind) {
    if (kind != kBossKind) return static_cast<int64_t>(own.point) >= threshold;
    if (!own.rank_monster_info) return false;
    return row["rwr_bossblod"].Int() - static_cast<int64_t>(own.rank_monster_info->des_hp) <= threshold;
}

/// A point tier of the running rank event, or a kill milestone of the boss hunt, from its award row.
/// Gives the rewards of point tier `id` of an award row.
Awards GrantPointTier(Player& player, const Row& row, int id) {
    const std::vector<int64_t> drops = row["rwr_preward"].Longs();
    const Row* drop = id <= static_cast<int>(drops.size())
                          ? Table::Named("rewarddrop_c").Find(static_cast<int>(drops[id - 1]))
                          : nullptr;
    if (!drop) return {};
    return player.Grant(MakeAwards((*drop)["rd_droptype"], (*drop)["rd_dropid"], (*drop)["rd_dropcount"]));
}

/// A personal point tier of the running war between servers.
void ServerBattleAward(const CmdReqGetFightAward& req, CmdRspGetFightAward& rsp, Player& player) {
    const Ptr<FightEventInfo> event = FightEvents(player).FindBy(&FightEventInfo::inst_id, req.inst_id);
    Require(event && event->status >= kFightRunning, Result::NotFound);
    GameFightEventInfo& own = player.Data().game_event_info.Ensure().fight_event_info.Ensure();
    Require(own.id == event->id, Result::NotReady);
    const Row& row = Table::Named("countrywarreward_c").At(event->gift_id);
    const std::vector<int64_t> thresholds = row["rwr_prank"].Longs();
    Require(req.id >= 1 && req.id <= static_cast<int>(thresholds.size()), Result::NotFound);
    Require(static_cast<int64_t>(own.point) >= thresholds[req.id - 1], Result::NotReady);
    Require(!own.gift_list.Contains(req.id), Result::AlreadyDone);
    own.gift_list.Add(req.id);
    rsp.award_list = GrantPointTier(player, row, req.id);
    rsp.inst_id = req.inst_id;
    rsp.type = req.type;
    rsp.gift_list = own.gift_list;
}

void FightAward(const CmdReqGetFightAward& req, CmdRspGetFightAward& rsp, Player& player) {
    if (req.type == kServerBattleKind) return ServerBattleAward(req, rsp, player);
    Require(req.type == kRanking, Result::Unsupported);
    const Ptr<RankEventInfo> event = RankEvents(player).FindBy(&RankEventInfo::inst_id, req.inst_id);
    Require(event && event->status >= kRankRunning, Result::NotFound);
    GameRankEventInfo& own = player.Data().game_event_info.Ensure().rank_event_info.Ensure();
    Require(own.id == event->id, Result::NotReady);
    Require(Table::Exists("countrywarreward_c"), Result::NotFound);
    const Row& row = Table::Named("countrywarreward_c").At(event->gift_id);
    const std::vector<int64_t> thresholds = row["rwr_prank"].Longs();
    Require(req.id >= 1 && req.id <= static_cast<int>(thresholds.size()), Result::NotFound);
    Require(Reaches(own, row, thresholds[req.id - 1], event->type), Result::NotReady);
    Require(!own.gift_list.Contains(req.id), Result::AlreadyDone);
    own.gift_list.Add(req.id);
    rsp.award_list = GrantPointTier(player, row, req.id);
    rsp.inst_id = req.inst_id;
    rsp.type = req.type;
    rsp.gift_list = own.gift_list;
}

Ptr<CmdReachMarkRecord> MissionEvent(Player& player, int eventId) {
    const Ptr<DBReachMark>& marks = player.Data().db_reach_mark;
    return marks ? marks->reach_mark_record.FindBy(&CmdReachMarkRecord::eventId, eventId) : nullptr;
}

/// One explore draw: the event's price in points, one award of its pool.
void TakePrize(const CmdReqReachMarkTakePrize& req, CmdRspReachMarkTakePrize& rsp, Player& player) {
    const Ptr<CmdReachMarkRecord> record = MissionEvent(player, req.event_id);
    Require(bool(record), Result::NotFound);
    const Row& event = Table::Named("gradeevent_c").At(record->event_type);
    const uint32_t end = record->begin_time + event["gec_continue"].Int() + event["gec_endtime"].Int();
    Require(player.Now() >= record->begin_time && player.Now() < end, Result::NotAllowed);
    const int price = event["gec_expend"].Int();
    Require(record->accumulate >= price, Result::NotEnoughResources);
    const std::vector<const Row*> pool = Table::Named("gradedrop_c").Where({{"gd_type", event["gec_drop"].Int()}});
    Require(!pool.empty(), Result::NotFound);
    const Row& drawn = *pool[player.GetWorld().Roll(static_cast<int>(pool.size()))];
    record->accumulate -= price;
    ++record->take_prize_times;
    rsp.eventId = record->eventId;
    rsp.accumulate = record->accumulate;
    rsp.multiple = player.GetWorld().Roll(kLuckyOdds) == 0 ? kLuckyFactor : 1;
    List<Ptr<AwardInfo>> found = MakeAwards(drawn["gd_droptype"], drawn["gd_dropid"], drawn["gd_dropcount"]);
    for (const Ptr<AwardInfo>& award : found) award->param *= rsp.multiple;
    // Reaching an explore grade brings its reward with the same draw.
    const std::vector<int64_t> grades = event["gec_explore"].Longs();
    const std::vector<int64_t> gradeDrops = event["gec_exploredrop"].Longs();
    for (size_t grade = 0; grade < grades.size() && grade < gradeDrops.size(); ++grade) {
        if (grades[grade] != record->take_prize_times) continue;
        for (const Row* reward : Table::Named("gradedrop_c").Where({{"gd_type", gradeDrops[grade]}}))
            found.AddRange(MakeAwards((*reward)["gd_droptype"], (*reward)["gd_dropid"], (*reward)["gd_dropcount"]));
    }
    rsp.award_info = player.Grant(found);
    rsp.source_change_Info = player.Resources();
    player.Push(*record);
}

/// The player's part in the running boss hunt; refused while none runs.
GameRankEventInfo& OwnHunt(Player& player) {
    const Ptr<RankEventInfo> event = RankEvents(player).Find(
        [](const Ptr<RankEventInfo>& held) { return held->type == kBossKind && held->status == kRankRunning; });
    Require(bool(event), Result::NotReady);
    GameRankEventInfo& own = player.Data().game_event_info.Ensure().rank_event_info.Ensure();
    Require(own.id == event->id, Result::NotReady);
    return own;
}

/// The n-th of a "|" list of prices, the last repeating.
int64_t PriceAt(std::string_view key, int n) {
    const std::vector<int64_t> prices = Table::Param(key).Longs();
    if (prices.empty()) return 0;
    return prices[std::min<size_t>(static_cast<size_t>(std::max(n, 0)), prices.size() - 1)];
}

/// A new dreadnought of the player's own, free at first, then for cash; the last must be destroyed or gone first.
void RankMission(const CmdReqGetRankMission&, CmdRspGetRankMission& rsp, Player& player) {
    GameRankEventInfo& own = OwnHunt(player);
    const Row& row = Table::Named("countrywarreward_c").At(own.gift_id);
    if (const Ptr<RankMonsterInfo>& boss = own.rank_monster_info) {
        const bool alive = static_cast<int64_t>(boss->des_hp) < row["rwr_bossblod"].Int();
        Require(!alive || player.Now() >= boss->end_time, Result::Busy);
    }
    const int freeMissions = Table::Param("ranking_2_free_begin").Int();
    if (own.get_times >= freeMissions)
        player.Pay(Cost{.cash = PriceAt("ranking_2_gec_begin", own.get_times - freeMissions)});
    ++own.get_times;
    own.gift_list.Clear();
    own.rank_monster_info = Share(RankMonsterInfo{.inst_id = own.get_times,
                                                  .monster_inst_id = static_cast<uint64_t>(own.get_times),
                                                  .end_time = player.Now() + kBossTime,
                                                  .monster_id = kBossMonster,
                                                  .show_inst_id = kBossShow,
                                                  .s = player.Base().position->s});
    rsp.rank_event_info = Share(own);
    player.FillTotals(rsp);
}

/// Where the player's dreadnought is: a short way from his station.
void MonsterPos(const CmdReqGetRankMonsterPos&, CmdRspGetRankMonsterPos& rsp, Player& player) {
    GameRankEventInfo& own = OwnHunt(player);
    const Ptr<RankMonsterInfo>& boss = own.rank_monster_info;
    Require(boss && player.Now() < boss->end_time, Result::NotFound);
    player.Pay(Cost{.cash = PriceAt("ranking_2_gec_find_boss", boss->check_times)});
    ++boss->check_times;
    const Position& station = *player.Base().position;
    rsp.pos = Share(Position{.k = station.k, .s = station.s, .x = station.x + kHuntedBossOffset, .y = station.y});
    player.FillTotals(rsp);
}

/// Commanders of the sector who collect points in the same rank event, so that it has a ranking.
void RankRivals(Player& player) {
    const struct {
        std::string_view name;
        uint64_t points;
    } rivals[] = {{"Ilya Strand", 3400}, {"Dorn Vesh", 2100}, {"Teo Farrow", 650}};
    for (const auto& rival : rivals) {
        Player other = player.GetWorld().CreatePlayer();
        other.Base().user_name = std::string(rival.name);
        other.Data().game_event_info.Ensure().rank_event_info = Share(GameRankEventInfo{
            .inst_id = 501, .id = 5001, .status = kRankRunning, .point = rival.points, .gift_id = 1, .type = kRanking});
    }
}

/// For a player in an alliance: a raised event beacon, still suppressed, and an event buff won in the uprising.
void ArmAllianceForTheUprising(Player& player) {
    const Ptr<DBUnionData>& alliance = player.Login().union_data;
    if (!alliance || alliance->union_id == 0 || !player.Data().union_user_info) return;
    const uint32_t now = player.Now();
    player.Data().union_user_info->union_buff_list = {
        Share(EventBuff{.buff_id = kUprisingBuff, .end_time = now + 900, .buff_num = 1})};
    const auto beacon =
        Share(ExBuildingInfo{.bulid_id = kEventBeacon,
                             .pos = Share(Position{.k = player.Base().base_k, .s = 12, .x = 64, .y = 40}),
                             .begin_time = now - 200});
    for (const Ptr<DBUnionData>& stored : Alliances(player.GetWorld()))
        if (stored->union_id == alliance->union_id) stored->union_build_list.Add(beacon);
    alliance->union_build_list.Add(beacon);
}

/// A running rank event, an alliance event and a mission event that has points for two draws.
void OpenEvents(Player& player) {
    const uint32_t now = player.Now();
    RankEvents(player) = {Share(RankEventInfo{.inst_id = 501,
                                              .id = 5001,
                                              .begin_time = now - 3600,
                                              .total_interval = 3 * kDay,
                                              .end_interval = kDay,
                                              .status = kRankRunning,
                                              .gift_id = 1,
                                              .type = kRanking})};
    UnionEvents(player) = {Share(UnionEventInfo{.inst_id = 301, .begin_time = now - 900, .status = kUnionRunning})};
    GameRankEventInfo& own = player.Data().game_event_info.Ensure().rank_event_info.Ensure();
    own = GameRankEventInfo{
        .inst_id = 501, .id = 5001, .status = kRankRunning, .point = 1200, .gift_id = 1, .type = kRanking};
    RankRivals(player);
    ArmAllianceForTheUprising(player);
    const Row& survey = Table::Named("gradeevent_c").At(kSurvey);
    List<Ptr<CmdReachMarkRecord>>& marks = player.Data().db_reach_mark.Ensure().reach_mark_record;
    marks.RemoveAll([](const Ptr<CmdReachMarkRecord>& record) { return record->eventId == kSurvey; });
    const auto record = Share(CmdReachMarkRecord{.eventId = kSurvey,
                                                 .begin_time = now - 600,
                                                 .accumulate = 2 * survey["gec_expend"].Int(),
                                                 .take_prize_times = 4,
                                                 .reset_time = now - 3600,
                                                 .event_type = kSurvey});
    // The ore chain is under way: its first task is done and the second half done.
    const struct {
        int chain;
        int progress;
    } chains[] = {{1, 120'000}, {2, 0}, {3, 0}};
    for (const auto& [chain, progress] : chains) {
        const std::vector<const Row*> tasks = Table::Named("grademission_c").Where({{"gm_type", chain}});
        const auto open = std::find_if(tasks.begin(), tasks.end(),
                                       [&](const Row* task) { return (*task)["gm_param0"].Int() > progress; });
        record->reach_mark_mission_record.Add(Share(ReachMarkMissionRecord{
            .missionType = chain, .missionId = open == tasks.end() ? 0 : (*open)->Id(), .mission_value = progress}));
    }
    marks.Add(record);
    player.Push(*record);
}

/// Commanders of both servers who fight in the war between servers, so that it has a personal ranking.
void BattleRivals(Player& player, int home, int enemy) {
    const struct {
        std::string_view name;
        int server;
        uint64_t points;
    } rivals[] = {{"Vera Lindqvist", 0, 900}, {"Hal Okafor", 0, 150}, {"Juno Reyes", 1, 1400}, {"Cato Brandt", 1, 60}};
    for (const auto& rival : rivals) {
        Player other = player.GetWorld().CreatePlayer();
        other.Base().user_name = std::string(rival.name);
        other.Base().base_k = rival.server == 0 ? home : enemy;
        other.Data().game_event_info.Ensure().fight_event_info = Share(GameFightEventInfo{
            .inst_id = 801, .id = kServerBattle, .status = kFightRunning, .point = rival.points, .gift_id = 1});
    }
}

/// The war between servers in its battle stage, the home server against the next one, with an hour to go; the
/// player's alliance (if any) and two others have captured systems, and the player has earned points.
void OpenServerBattle(Player& player) {
    const int home = player.Base().base_k;
    const int enemy = home + 1;
    FightEvents(player) = {Share(FightEventInfo{.inst_id = 801,
                                                .begin_time = player.Now() - 2 * 3600,
                                                .pre_interval = 3600,
                                                .total_interval = 2 * 3600,
                                                .end_interval = 3600,
                                                .status = kFightRunning,
                                                .server_list = {Share(EventFightServer{.server_list = {home, enemy}})},
                                                .id = kServerBattle,
                                                .gift_id = 1})};
    player.Data().game_event_info.Ensure().fight_event_info = Share(
        GameFightEventInfo{.inst_id = 801, .id = kServerBattle, .status = kFightRunning, .point = 320, .gift_id = 1});
    BattleRivals(player, home, enemy);
    // Two alliances of the battle that are not the player's: one of each server.
    List<Ptr<DBUnionData>>& alliances = Alliances(player.GetWorld());
    const auto rival = [&](int id, const char* name, const char* nick, int k) {
        if (!alliances.FindBy(&DBUnionData::union_id, id))
            alliances.Add(Share(DBUnionData{.union_id = id, .union_name = name, .union_nick = nick, .union_k = k}));
        return id;
    };
    const int neighbour = rival(kHomeRival, "Dawn Lancers", "DWN", home);
    const int foe = rival(kEnemyRival, "Iron Meridian", "IRM", enemy);
    const Ptr<DBUnionData>& alliance = player.Login().union_data;
    List<Ptr<CaptureSysInfo>>& own = CapturedSystems(player, home);
    own = {Share(CaptureSysInfo{.union_id = neighbour, .col_num = 3, .fail_num = 1})};
    if (alliance && alliance->union_id != 0) {
        for (const Ptr<DBUnionData>& stored : Alliances(player.GetWorld()))
            if (stored->union_id == alliance->union_id) stored->avoid_war_info.Ensure();
        alliance->avoid_war_info.Ensure();
    }
    if (alliance && alliance->union_id != 0)
        own.Add(Share(CaptureSysInfo{.union_id = alliance->union_id, .col_num = 5, .fail_num = 2}));
    const int ours = alliance && alliance->union_id != 0 ? alliance->union_id : neighbour;
    const uint32_t now = player.Now();
    const auto building = [](int k, int s, int id, int owner, int captor, int side, uint32_t done) {
        return Share(CaptureBuildInfo{.position = Share(Position{.k = k, .s = s, .x = 120, .y = 80}),
                                      .union_id = owner,
                                      .build_id = id,
                                      .col_union_id = captor,
                                      .col_k = side,
                                      .col_time = done});
    };
    CapturedBuildings(player, home) = {building(home, 12, 101, neighbour, foe, enemy, now - 1800)};
    Captures(player, home) = {building(enemy, 30, 201, foe, ours, home, now + 600)};
    CapturedBuildings(player, enemy) = {building(enemy, 31, 301, foe, ours, home, now - 900),
                                        building(enemy, 33, 202, foe, neighbour, home, now - 300)};
    CapturedSystems(player, enemy) = {Share(CaptureSysInfo{.union_id = foe, .col_num = 4, .fail_num = 3})};
}

/// A running boss hunt instead of the rank event: the player's dreadnought has lost 55% of its hull.
void OpenBossHunt(Player& player) {
    const uint32_t now = player.Now();
    RankEvents(player) = {Share(RankEventInfo{.inst_id = 502,
                                              .id = 5002,
                                              .begin_time = now - 3600,
                                              .total_interval = 2 * kDay,
                                              .end_interval = kDay,
                                              .status = kRankRunning,
                                              .gift_id = kBossAwards,
                                              .type = kBossKind})};
    GameRankEventInfo& own = player.Data().game_event_info.Ensure().rank_event_info.Ensure();
    own = GameRankEventInfo{.inst_id = 502,
                            .id = 5002,
                            .status = kRankRunning,
                            .point = 5500,
                            .gift_id = kBossAwards,
                            .type = kBossKind,
                            .get_times = 2,
                            .rank_monster_info = Share(RankMonsterInfo{.inst_id = 2,
                                                                       .monster_inst_id = 2,
                                                                       .end_time = now + kBossTime,
                                                                       .monster_id = kBossMonster,
                                                                       .des_hp = 550,
                                                                       .show_inst_id = kBossShow,
                                                                       .s = player.Base().position->s})};
    for (const auto& [name, points] : {std::pair{"Ilya Strand", 9100}, {"Dorn Vesh", 4200}}) {
        Player other = player.GetWorld().CreatePlayer();
        other.Base().user_name = name;
        other.Data().game_event_info.Ensure().rank_event_info =
            Share(GameRankEventInfo{.inst_id = 502,
                                    .id = 5002,
                                    .status = kRankRunning,
                                    .point = static_cast<uint64_t>(points),
                                    .gift_id = kBossAwards,
                                    .type = kBossKind});
    }
}

/// A fleet at home sets out for a galaxy of the zone's outer ring, where fleets join the zone while it fights. Only a
/// member of an alliance may send one.
void JoinZone(const CmdReqEventMapJoin& req, CmdRspEventMapJoin& rsp, Player& player) {
    Require(req.event_id == kZoneEvent, Result::NotFound);
    Require(!Zones(player).Empty() && Zones(player)[0]->status == kZoneFight, Result::NotReady);
    Require(player.Data().union_user_info && player.Data().union_user_info->union_id > 0, Result::NotAllowed);
    const auto ring = ZoneRings().find(req.s);
    Require(ring != ZoneRings().end() && ring->second == kOuterRing, Result::NotAllowed);
    const Ptr<ArmyInfo> fleet = FindFleet(player, req.army_inst_id);
    Require(fleet && fleet->show_info, Result::NotFound);
    Require(fleet->show_info->status == FleetStatus::kAtHome, Result::Busy);
    // The arena takes the fleet in at the edge of the galaxy it joins, from where it crosses to the middle.
    constexpr float kEdge = 600;
    fleet->show_info->from = Share(Position{.k = World::kHomeServer, .s = req.s, .y = -kEdge});
    fleet->show_info->status = FleetStatus::kHalted;
    StartFleet(player, fleet, Share(Position{.k = World::kHomeServer, .s = req.s}), FleetOrder::kMove);
    rsp.event_id = req.event_id;
    rsp.s = req.s;
    rsp.army_inst_id = req.army_inst_id;
}

/// The own server's PvP zone in its fight, held by nobody yet.
void OpenZone(Player& player) {
    Zones(player) = {Share(InstanceEventInfo{.inst_id = 701,
                                             .id = kZoneEvent,
                                             .begin_time = player.Now() - 600,
                                             .pre_time = 300,
                                             .total_time = 3600,
                                             .gift_time = 1800,
                                             .status = kZoneFight})};
}

/// The player's alliance took the zone's gate ten minutes ago, and holds it.
void HoldGate(Player& player) {
    const int alliance = player.Data().union_user_info ? player.Data().union_user_info->union_id : 0;
    if (Zones(player).Empty() || alliance == 0) return;
    const auto at = Share(Position{.k = World::kHomeServer, .s = GateGalaxy(), .x = kCentreX, .y = kCentreY});
    Zones(player)[0]->hinge_status = {
        Share(HingeStatus{.pos = at, .union_id = alliance, .begin_time = uint64_t(player.Now() - 600)})};
}

/// The world story's first chapter, at its second section, a third of the way there. The server reached its first
/// section with a rival in the lead, and the player has finished one of its side plots.
void OpenWorldStory(Player& player) {
    WorldEvents(player) = {Share(WorldEventInfo{.inst_id = 601,
                                                .id = kStoryChapter,
                                                .begin_time = player.Now() - kDay,
                                                .status = 3,
                                                .main_id = 102,
                                                .main_point = 83'000})};
    DBGameEventInfo& events = player.Data().game_event_info.Ensure();
    events.world_event_info =
        Share(GameWorldEventInfo{.inst_id = 601, .point = 4200, .status = 3, .id = kStoryChapter, .main_point = 1300});
    if (!events.sub_event_list.Contains(kFinishedSidePlot)) events.sub_event_list.Add(kFinishedSidePlot);
    Player rival = player.GetWorld().CreatePlayer();
    rival.Base().user_name = "Mara Quell";
    rival.Data().game_event_info.Ensure().world_event_info =
        Share(GameWorldEventInfo{.inst_id = 601, .point = 9800, .status = 3, .id = kStoryChapter, .main_point = 2600});
    Events(player).Records<WorldHistoryInfo>("history") = {
        Share(WorldHistoryInfo{.id = kStoryChapter, .uin = rival.Uin(), .main_id_list = {101, 102}})};
}

/// A supply drop, the configured drop event 1, for two days.
void OpenDropEvent(Player& player) {
    List<Ptr<GameDropEvent>>& running = player.Data().db_drop_event.Ensure().game_drop_event;
    running = {Share(
        GameDropEvent{.inst_id = 1, .type = 1, .begin_time = player.Now() - 600, .end_time = player.Now() + 2 * kDay})};
    player.Push(CmdRspDropEvent{.drop_event_list = running});
}

/// A drop event that has run its time is over, and the client hears which ones still run.
void EndDropEvents(Player& player) {
    if (!player.Data().db_drop_event) return;
    List<Ptr<GameDropEvent>>& running = player.Data().db_drop_event->game_drop_event;
    const int before = running.Count();
    running.RemoveAll([&](const Ptr<GameDropEvent>& event) { return event->end_time <= player.Now(); });
    if (running.Count() != before) player.Push(CmdRspDropEvent{.drop_event_list = running});
}

/// An alliance's event buff that has run out is taken off, and the member is sent the buffs that remain.
void EndEventBuffs(Player& player) {
    if (!player.Data().union_user_info) return;
    List<Ptr<EventBuff>>& buffs = player.Data().union_user_info->union_buff_list;
    const int before = buffs.Count();
    buffs.RemoveAll([&](const Ptr<EventBuff>& buff) { return buff->end_time != 0 && buff->end_time <= player.Now(); });
    if (buffs.Count() == before) return;
    CmdNoticeEventBuff notice{.event_buff_list = buffs};
    player.FillTotals(notice);
    player.Push(notice);
}

/// The operators' schedule: a few announced events of the home server's group, relative to the clock.
std::string Schedule(World& world) {
    const int group = Table::Named("conf_kingdom_c").At(World::kHomeServer)["kingdom_group"].Int();
    const uint32_t now = world.Now();
    struct Announced {
        int id;
        int64_t start;
    };
    const Announced rows[] = {
        {1005, now + 6 * 3600}, {1009, now + 10 * 3600}, {1002, now + 20 * 3600},
        {1004, now + 3 * kDay}, {1008, now + 5 * kDay},  {1001, now - 2 * kDay},
    };
    std::string xml = "<EventTime_Tab>\n";
    for (const Announced& row : rows) {
        xml += fmt::format("  <EventTime><et_id>{}</et_id><et_group>{}</et_group><et_starttime>{}</et_starttime>"
                           "<et_ver>1</et_ver></EventTime>\n",
                           row.id, group, row.start);
    }
    return xml + "</EventTime_Tab>\n";
}

} // namespace

std::optional<HuntedBoss> BossOf(const Player& player) {
    Player self = player;
    const bool running = RankEvents(self).Any(
        [](const Ptr<RankEventInfo>& held) { return held->type == kBossKind && held->status == kRankRunning; });
    const Ptr<DBGameEventInfo>& events = player.Data().game_event_info;
    const Ptr<GameRankEventInfo> own = events ? events->rank_event_info : nullptr;
    if (!running || !own || !own->rank_monster_info) return std::nullopt;
    const RankMonsterInfo& boss = *own->rank_monster_info;
    const auto beaten =
        static_cast<uint64_t>(Table::Named("countrywarreward_c").At(own->gift_id)["rwr_bossblod"].Long());
    if (player.Now() >= boss.end_time || boss.des_hp >= beaten) return std::nullopt;
    return HuntedBoss{
        .index = fmt::format("{}_{}", boss.show_id, boss.show_inst_id), .damage = boss.des_hp, .beaten = beaten};
}

void DamageBoss(const Player& player, uint64_t damage, bool escaped) {
    GameRankEventInfo& own = *player.Data().game_event_info->rank_event_info;
    RankMonsterInfo& boss = *own.rank_monster_info;
    if (damage > boss.des_hp) {
        own.point += (damage - boss.des_hp) * kPointsPerDamage;
        boss.des_hp = damage;
        player.Push(CmdNoticeMonsterInfo{.rank_event_info = Share(RankMonsterInfo(boss))});
        player.Push(CmdNoticeFightEvent{.game_rank_event_info = Share(GameRankEventInfo(own)), .type = 1});
    }
    if (escaped) player.Push(CmdNoticeMonsterMove{.rank_event_info = Share(GameRankEventInfo(own))});
}

void AddEvents(Rulebook& rules) {
    rules.On(EventList);
    rules.On(EventInfo);
    rules.On(CenterData);
    rules.On(History);
    rules.On(CaptureInfo);
    rules.On(CaptureSys);
    rules.On(AvoidWar);
    rules.On(FightAward);
    rules.On(TakePrize);
    rules.On(RankMission);
    rules.On(MonsterPos);
    rules.On(JoinZone);
    rules.Seed("events", OpenEvents);
    rules.Seed("pvp-zone", OpenZone);
    rules.Seed("pvp-gate-held", HoldGate);
    rules.Seed("server-battle", OpenServerBattle);
    rules.Seed("drop-event", OpenDropEvent);
    rules.OnTick(EndDropEvents);
    rules.OnTick(EndEventBuffs);
    rules.Seed("world-story", OpenWorldStory);
    rules.Seed("boss-hunt", OpenBossHunt);
    rules.Serve("event/eventtime.xml", Schedule);
}

void AddCentreTo(Player& player, int k, int s, CmdRspMapInfo& rsp) {
    const auto ring = CentreRings().find(s);
    if (Zones(player).Empty() || ring == CentreRings().end()) return;
    const int build = ring->second == kGateRing ? kGateCitadel : kHubBastion;
    const Row& row = Table::Named("spacebuild_c").At(build);
    const Ptr<HingeStatus> hinge = HingeAt(player, s);
    rsp.mapcenternode = Share(MapCenterNode{.position = Share(Position{.k = k, .s = s, .x = kCentreX, .y = kCentreY}),
                                            .union_id = hinge ? hinge->union_id : 0,
                                            .hp = uint64_t(row["sb_hp"].Int() * 3 / 5),
                                            .shiled = uint64_t(row["sb_shield"].Int() * 2 / 5),
                                            .charge_time = uint32_t(player.Now() - kChargedAgo),
                                            .build_id = build});
}

} // namespace zen::sandbox
