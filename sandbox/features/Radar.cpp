#include "sandbox/Features.h"
#include "sandbox/features/StarCloud.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

constexpr int kGalaxyScan = 0;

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

/// Scans a galaxy with the radar; the other kinds of target are for buildings on the map, which this world lacks.
void Scout(const CmdReqScout& req, CmdRspScout& rsp, Player& player) {
    Require(req.type == kGalaxyScan && req.pos, Result::NotFound);
    const Row* radar = Detector(player);
    Require(radar != nullptr, Result::NotAllowed);
    Require(!player.FindJob(ProgressType::RadarProgress), Result::Busy);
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
