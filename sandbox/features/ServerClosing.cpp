#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"
#include "sandbox/features/Fleets.h"

namespace zen::sandbox {
namespace {

/// The move reply's mark of a server transfer that the server decided on.
constexpr int kServerTransfer = 1;

int64_t FleetPower(const Player& player) {
    int64_t power = 0;
    for (const Ptr<ArmyInfo>& fleet : player.Data().army_info->out_army_list) {
        if (fleet->show_info) power += fleet->show_info->power;
    }
    return power;
}

bool ShipsOutside(const Player& player) {
    return player.Data().army_info->out_army_list.Any([](const Ptr<ArmyInfo>& fleet) {
        return fleet->show_info && fleet->show_info->status != FleetStatus::kAtHome;
    });
}

bool InAlliance(const Player& player) {
    return player.Data().union_user_info && player.Data().union_user_info->union_id > 0;
}

bool Closes(const Row& server) { return server["kingdom_endtime"].Long() != 0; }

/// Where the players of a closing server go: a strong commander to the oldest open server of the server's group, any
/// other to the open server of its cluster that new players are recommended.
int NewServer(const Player& player, const Row& home) {
    const Row* closing = Table::Named("combineactivitygroup_c").Find(home.Id());
    Require(closing != nullptr, Result::NotFound);
    const bool strong = static_cast<int64_t>(player.Base().score) >= (*closing)["cag_stationpower"].Long() &&
                        FleetPower(player) >= (*closing)["cag_fleetpower"].Long();
    for (const Row& server : Table::Named("conf_kingdom_c").Rows()) {
        if (server.Id() == home.Id() || Closes(server)) continue;
        const bool fits = strong ? server["kingdom_group"].Int() == home["kingdom_group"].Int()
                                 : server["kingdom_cluster"].Int() == home["kingdom_cluster"].Int() &&
                                       server["kingdom_recommend"].Int() == 1;
        if (fits) return server.Id();
    }
    Refuse(Result::NotFound);
}

/// The move off a closing server, asked for from its closing screen. The station keeps its place in the new server's
/// star cloud; only commanders outside any alliance, with every ship at home and no fight at the station, may go.
void AdvanceMove(CmdRspMove& rsp, Player& player) {
    DBBaseInfo& base = player.Base();
    const Row& home = Table::Named("conf_kingdom_c").At(base.base_k);
    Require(Closes(home), Result::NotAllowed);
    Require(!InAlliance(player), Result::NotAllowed);
    Require(!ShipsOutside(player), Result::NotAllowed);
    Require(player.Data().army_info->city_army_fight_army == 0, Result::Busy);
    const int k = NewServer(player, home);
    rsp.from_position = New<Position>(*base.position);
    base.position = New<Position>(*base.position);
    base.position->k = k;
    base.base_k = k;
    base.move_time = player.Now();
    rsp.target_position = base.position;
    rsp.move_time = base.move_time;
    rsp.move_cool_down = base.move_cool_down;
    rsp.merge_flag = kServerTransfer;
    player.FillTotals(rsp);
}

/// The forced return, asked for from the closing screen once the server has closed, when the commander cannot move:
/// the server takes them out of their alliance and calls every fleet home. The alliance and fleet notices tell the
/// client; the request itself has no answer.
void ForceBack(Player& player) {
    const Row& home = Table::Named("conf_kingdom_c").At(player.Base().base_k);
    Require(Closes(home) && int64_t{player.Now()} > home["kingdom_endtime"].Long(), Result::NotReady);
    Require(InAlliance(player) || ShipsOutside(player), Result::AlreadyDone);
    if (InAlliance(player)) LeaveAlliance(player);
    for (const Ptr<ArmyInfo>& fleet : List(player.Data().army_info->out_army_list)) {
        // A fleet on its way home already marches with the mark of its last leg.
        const ArmyShowInfo& show = *fleet->show_info;
        if (show.status != FleetStatus::kAtHome && show.param != -1) SendFleetHome(player, fleet);
    }
}

} // namespace

void AddServerClosing(Rulebook& rules) {
    rules.On(CmdID::ReqAdvanceMove, AdvanceMove, CmdID::RspMove);
    rules.On(CmdID::ReqMergeForceBack, ForceBack, CmdID::ReqMergeForceBack);
}

} // namespace zen::sandbox
