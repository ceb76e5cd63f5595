#include "sandbox/Features.h"
#include "sandbox/features/Research.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

/// Kinds of goal that the sandbox can judge, numbered as the client's go-to links are. A station level is a goal on
/// the core's building row.
enum MissionType {
    kBuilding = 1,
    kScout = 3,
    kGalaxy = 4,
    kFleetOrder = 5,
    kResearch = 7,
    kSpeedUp = 9,
    kUseItem = 10,
    kSecureAccount = 12,
};

/// A fleet's state while it is docked.
constexpr int kFleetAtHome = 6;

DBMissionData& Record(const Player& player) { return *player.Data().mission_info; }

bool IsOpen(const DBMissionData& record, const Row& mission) {
    if (record.base_got_mission.Contains(mission.Id()) || record.base_complete_mission.Contains(mission.Id()))
        return false;
    for (const char* column : {"mission_prem0", "mission_prem1"}) {
        const int before = mission[column].Int();
        if (before != 0 && !record.base_got_mission.Contains(before)) return false;
    }
    return true;
}

/// A goal in the galaxy is met once a fleet has left the dock.
bool SentOut(const Player& player) {
    const Ptr<DBArmyDesc>& army = player.Data().army_info;
    return army && army->out_army_list.Any([](const Ptr<ArmyInfo>& fleet) {
        return fleet->show_info && fleet->show_info->status != kFleetAtHome;
    });
}

/// A goal on a further building's row (4101, a further shipyard) asks for a second building of the class.
bool HasBuildingGoal(const Player& player, int rowId) {
    return CountBuildings(player, rowId) >= (IsFurtherRow(rowId) ? 2 : 1);
}

bool IsReached(const Player& player, const Row& mission) {
    const int param = mission["mission_param1"].Int();
    switch (mission["mission_type"].Int()) {
    case kBuilding: return HasBuildingGoal(player, param);
    case kResearch: return HasResearch(player, param);
    case kGalaxy: return SentOut(player);
    default: return false;
    }
}

void Complete(const Player& player, const List<int>& ids) {
    if (ids.Empty()) return;
    Record(player).base_complete_mission.AddRange(ids);
    player.Push(CmdRspNoticeMissionComplete{.complete_mission = ids});
}

/// Finds the open goals that the player's station now meets.
void Judge(Player& player) {
    if (!Table::Exists("mission")) return;
    List<int> reached;
    for (const Row& mission : Table::Named("mission").Rows()) {
        if (IsOpen(Record(player), mission) && IsReached(player, mission)) reached.Add(mission.Id());
    }
    Complete(player, reached);
}

/// Goals that a deed meets: the goal's parameter names the deed's subject, or 0 any.
void CountDeed(Player& player, int type, int subject) {
    if (!Table::Exists("mission")) return;
    List<int> reached;
    for (const Row& mission : Table::Named("mission").Rows()) {
        const int param = mission["mission_param1"].Int();
        if (mission["mission_type"].Int() == type && (param == 0 || param == subject) &&
            IsOpen(Record(player), mission)) {
            reached.Add(mission.Id());
        }
    }
    Complete(player, reached);
}

void Claim(const CmdReqMissionGift& req, CmdRspMissionGift& rsp, Player& player) {
    DBMissionData& record = Record(player);
    Require(record.base_complete_mission.Remove(req.inst_id), Result::NotReady);
    record.base_got_mission.Add(req.inst_id);
    if (record.active_mission == req.inst_id) record.active_mission = 0;
    const Row& mission = Table::Named("mission").At(req.inst_id);
    rsp.inst_id = req.inst_id;
    rsp.award_list =
        player.Grant(MakeAwards(mission["mission_droptype"], mission["mission_dropid"], mission["mission_dropcount"]));
    player.FillTotals(rsp);
}

void Track(const CmdReqActiveMission& req, CmdRspActiveMission& rsp, Player& player) {
    Require(req.inst_id <= 0 || Table::Named("mission").Find(req.inst_id) != nullptr, Result::NotFound);
    Record(player).active_mission = req.inst_id;
    rsp.inst_id = req.inst_id;
    rsp.revert = req.revert;
}

/// A seed: the chain's goals up to this one, in the chain's order, are claimed already.
void ClaimedUpTo(Player& player, const SeedArgs& args) {
    const int last = Table::Named("mission").At(args[0].Int())["mission_sid"].Int();
    for (const Row& mission : Table::Named("mission").Rows()) {
        if (mission["mission_sid"].Int() <= last && !Record(player).base_got_mission.Contains(mission.Id())) {
            Record(player).base_got_mission.Add(mission.Id());
        }
    }
}

} // namespace

void AddMissions(Rulebook& rules) {
    rules.On(Claim);
    rules.On(Track);
    rules.OnTick(Judge, Turn::Late);
    rules.OnDeed("use-item", [](Player& player, int item, int64_t) { CountDeed(player, kUseItem, item); });
    rules.OnDeed("speed-up", [](Player& player, int, int64_t) { CountDeed(player, kSpeedUp, 0); });
    rules.OnDeed("scout", [](Player& player, int galaxy, int64_t) { CountDeed(player, kScout, galaxy); });
    rules.OnDeed("secure-account", [](Player& player, int, int64_t) { CountDeed(player, kSecureAccount, 0); });
    rules.OnDeed("fleet-order", [](Player& player, int order, int64_t) { CountDeed(player, kFleetOrder, order); });
    rules.Seed("missions-claimed", ClaimedUpTo);
}

} // namespace zen::sandbox
