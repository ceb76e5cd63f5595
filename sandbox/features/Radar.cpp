#include "sandbox/Features.h"
#include "sandbox/features/StarCloud.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

constexpr int kGalaxyScan = 0;

/// Scans a galaxy with the radar; the other kinds of target are for buildings on the map, which this world lacks.
void Scout(const CmdReqScout& req, CmdRspScout& rsp, Player& player) {
    Require(req.type == kGalaxyScan && req.pos, Result::NotFound);
    Require(Standing(player, "detector").Count() > 0, Result::NotAllowed);
    Require(!player.FindJob(ProgressType::RadarProgress), Result::Busy);
    const std::vector<int64_t> cost = Table::Param("radar_detect_cost_galaxy").Longs();
    player.Pay({.energy = cost.empty() ? 0 : cost[0], .mineral = cost.size() > 1 ? cost[1] : 0});
    const Row& radar = Table::Named("radar_c").At(Standing(player, "detector").First()->type);
    rsp.progress_info =
        player.StartJob(ProgressType::RadarProgress, std::to_string(req.pos->s), radar["radar_lifetime"].Int());
    List<Ptr<ScoutInfo>>& scouted = player.Data().db_radar->s_list;
    if (!scouted.Any([&](const Ptr<ScoutInfo>& s) { return s->s == req.pos->s; })) {
        scouted.Add(Share(ScoutInfo{.s = req.pos->s}));
        player.Push(CmdNoticeRadarChange{.type = 0, .s = req.pos->s});
        // The galaxy is now within radar range, which its star-cloud record tells.
        if (req.pos->k == player.Base().position->k) {
            player.Push(CmdRspCloudMap{.sys_list = {GalaxyRecord(player, req.pos->s)}, .k = req.pos->k});
        }
    }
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
    rules.Seed("incoming", SeedIncoming);
}

} // namespace zen::sandbox
