#include "sandbox/Features.h"
#include "sandbox/features/Fights.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/StarCloud.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

constexpr int kGalaxyScan = 0;
constexpr int kStationScan = 1;
/// A radar building sees into stations from this level.
constexpr int kStationScanLevel = 2;
constexpr int kScoutReport = 30;

const Row* Detector(const Player& player) {
    const auto detectors = Standing(player, "detector");
    return detectors.Count() > 0 ? &Table::Named("radar_c").At(detectors.First()->type) : nullptr;
}

/// Charges are kept as a count at a time; those that came back since are counted in when they are spent.
void SpendCharge(Player& player, const Row& radar) {
    DBRadar& record = *player.Data().db_radar;
    const int most = radar["radar_count"].Int();
    if (record.r_cd < 1) record.r_cd = radar["radar_cd"].Int();
    const int64_t back = (int64_t(player.Now()) - int64_t(record.charge_time)) / record.r_cd;
    const int held = static_cast<int>(std::min<int64_t>(record.r_count + std::max<int64_t>(back, 0), most));
    Require(held >= 1, Result::NotAllowed);
    record.r_count = held - 1;
    record.charge_time = player.Now();
    player.Push(CmdNoticeRadarInfo{.r_cd = record.r_cd, .charge_time = record.charge_time, .r_count = record.r_count});
}

/// A new player's radar is fully charged, whichever detector is built later; spending caps the count at its size.
void GiveCharges(Player& player) {
    DBRadar& record = *player.Data().db_radar;
    for (const Row& radar : Table::Named("radar_c").Rows())
        record.r_count = std::max(record.r_count, radar["radar_count"].Int());
    record.charge_time = player.Now();
    record.r_cd = Table::Named("radar_c").Rows().front()["radar_cd"].Int();
}

int StartShipOf(const Player& owner, int plan) {
    const Ptr<DBShipPlanningInfo>& plans = owner.Data().plan_info;
    const Ptr<WarShipPlanningInfo> found =
        plans ? plans->planing_info.FindBy(&WarShipPlanningInfo::inst_id, plan) : nullptr;
    return found ? found->start_ship_id : 0;
}

List<Ptr<ScoutArmyDesc>> ScoutedShips(const Player& owner, const List<Ptr<ArmyDesc>>& stacks) {
    return stacks.Map([&](const Ptr<ArmyDesc>& stack) {
        return Share(ScoutArmyDesc{.ship_id = StartShipOf(owner, stack->soldier_type), .num = ShipsLeft(*stack)});
    });
}

/// What the scouts saw of a commander: the ships in the dock and every fleet that is out.
Ptr<MailDesc> ScoutReport(const Player& owner) {
    const DBArmyDesc& army = *owner.Data().army_info;
    auto seen = Share(ScoutArmyInfo{.user_name = owner.Base().user_name});
    seen->army_info.Add(Share(ScoutArmy{.army_desc = ScoutedShips(owner, army.army),
                                        .power = static_cast<uint64_t>(10 * ShipsOf(army.army))}));
    int ships = ShipsOf(army.army);
    for (const Ptr<ArmyInfo>& fleet : army.out_army_list) {
        if (!fleet->show_info || fleet->army_desc.Empty()) continue;
        const int fleetShips = ShipsOf(fleet->army_desc);
        ships += fleetShips;
        seen->army_info.Add(Share(ScoutArmy{.inst_id = fleet->show_info->inst_id,
                                            .army_desc = ScoutedShips(owner, fleet->army_desc),
                                            .power = static_cast<uint64_t>(10 * fleetShips),
                                            .fleet_name = fleet->show_info->fleet_name}));
    }
    seen->total = ships;
    seen->total_power = static_cast<uint64_t>(10 * ships);
    return Share(MailDesc{.scout_info = Share(MailScoutInfo{.army_info = {seen}})});
}

/// Scouts another commander's station, which must stand where the request says; the report comes by mail.
void ScoutStation(const CmdReqScout& req, Player& player, const Row& radar) {
    const std::optional<Player> owner = req.id != player.Uin() ? player.GetWorld().FindPlayer(req.id) : std::nullopt;
    const Ptr<Position> station = owner ? owner->Base().position : nullptr;
    Require(station && station->k == req.pos->k && station->s == req.pos->s && std::abs(station->x - req.pos->x) < 1 &&
                std::abs(station->y - req.pos->y) < 1,
            Result::NotFound);
    Require(
        Standing(player, "detector").Any([](const Ptr<BuildingBaseInfo>& b) { return b->level >= kStationScanLevel; }),
        Result::NotAllowed);
    player.Pay({.energy = Table::Param("radar_detect_cost_unit").Long()});
    player.StartJob(ProgressType::RadarProgress, std::to_string(req.pos->s), radar["radar_lifetimep"].Int());
    SendReport(player, {.word_id = kScoutReport, .param = {owner->Base().user_name}}, ScoutReport(*owner));
}

/// Scans a galaxy with the radar, or looks into another commander's station; the other kinds of target are for
/// buildings on the map, which this world lacks.
void Scout(const CmdReqScout& req, CmdRspScout& rsp, Player& player) {
    Require((req.type == kGalaxyScan || req.type == kStationScan) && req.pos, Result::NotFound);
    const Row* radar = Detector(player);
    Require(radar != nullptr, Result::NotAllowed);
    Require(!player.FindJob(ProgressType::RadarProgress), Result::Busy);
    if (req.type == kStationScan) {
        ScoutStation(req, player, *radar);
        rsp.progress_info = player.FindJob(ProgressType::RadarProgress);
        rsp.type = req.type;
        rsp.id = req.id;
        player.FillTotals(rsp);
        return;
    }
    SpendCharge(player, *radar);
    const std::vector<int64_t> cost = Table::Param("radar_detect_cost_galaxy").Longs();
    player.Pay({.energy = cost.empty() ? 0 : cost[0], .mineral = cost.size() > 1 ? cost[1] : 0});
    rsp.progress_info =
        player.StartJob(ProgressType::RadarProgress, std::to_string(req.pos->s), (*radar)["radar_lifetime"].Int());
    List<Ptr<ScoutInfo>>& scouted = player.Data().db_radar->s_list;
    if (!scouted.Any([&](const Ptr<ScoutInfo>& s) { return s->s == req.pos->s; })) {
        scouted.Add(Share(ScoutInfo{.s = req.pos->s}));
        player.Push(CmdNoticeRadarChange{.type = 0, .s = req.pos->s});
        // The galaxy is now within radar range, which its star-cloud record tells.
        if (req.pos->k == player.Base().position->k) {
            player.Push(CmdRspCloudMap{.sys_list = {GalaxyRecord(player, req.pos->s)}, .k = req.pos->k});
        }
    }
    player.Did("scout", req.pos->s);
    rsp.type = req.type;
    rsp.id = req.id;
    player.FillTotals(rsp);
}

/// incoming TYPE SECONDS: a hostile fleet of that radar entry type sets off for the station.
void SeedIncoming(Player& player, const SeedArgs& args) {
    const auto entry = Share(DBRadarInfo{
        .inst_id = player.NextId("radar"),
        .type = args[0].Int(),
        .progress_info = Share(ProgressInfo{.begin = player.Now(), .totaltime = static_cast<uint32_t>(args[1].Int())}),
        .army_show_info = Share(ArmyShowInfo{}),
    });
    player.Data().db_radar->rader_list.Add(entry);
    player.Push(CmdRspRadarInfoChange{.radar_info_list = {entry}});
}

} // namespace

void AddRadar(Rulebook& rules) {
    rules.On(Scout);
    rules.OnNewPlayer(GiveCharges);
    rules.Seed("incoming", SeedIncoming);
}

} // namespace zen::sandbox
