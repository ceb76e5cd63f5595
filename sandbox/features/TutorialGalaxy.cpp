/*
 * Keeps instance_monster, the player's record of the tutorial galaxy, in step with the live pirate
 * bands and resource nodes. The record is created when the station is placed there, rebuilt at
 * login, and updated along with a notice when a node or the bands change. Whether the station is
 * inside is decided by its position, not by the record, so position and record have to change
 * together.
 */
#include "sandbox/features/TutorialGalaxy.h"

#include "sandbox/Features.h"
#include "sandbox/features/Explore.h"
#include "sandbox/features/Fights.h"
#include "sandbox/features/Fleets.h"

namespace zen::sandbox {
namespace {

/// The task galaxy's hex in the star cloud, and the task that names its layout.
constexpr int kColumn = -1;
constexpr int kRow = -1;
constexpr int kTutorialTask = 1;
/// Where in the galaxy the station stands.
constexpr float kStationX = 260;
constexpr float kStationY = -180;

// Needs instance_monster to be set; there is no null test. Leaving the galaxy puts in an empty
// record, not null.
DBInstance& Record(const Player& player) { return *player.Data().instance_monster; }

Ptr<InstanceSrcInfo> FieldOf(const MapSouceNode& node) {
    return Share(InstanceSrcInfo{.type = node.type,
                                 .getspeed = node.getspeed,
                                 .begin_time = node.begintime,
                                 .left_num = node.leftnum,
                                 .pos = New<Position>(*node.position),
                                 .from_monster_id = node.from_monster_id,
                                 .status = node.status});
}

List<Ptr<ArmyInfo>> BandsNow(const Player& player) {
    List<Ptr<ArmyInfo>> bands;
    for (const Ptr<ArmyInfo>& band : PirateBands(player)) {
        const auto copy = Share(ArmyInfo(*band));
        // Copying the band alone would leave both sharing one show_info, and later changes to the
        // live band would show through in the record.
        copy->show_info = New<ArmyShowInfo>(*band->show_info);
        bands.Add(copy);
    }
    return bands;
}

/// The login state carries the galaxy as it stands.
void FillRecord(Player& player) {
    // Without this, a login after the move would fill the emptied record again.
    if (!InTutorialGalaxy(player)) return;
    DBInstance& record = Record(player);
    record.monster_node_list = BandsNow(player);
    record.source_info.Clear();
    for (const Ptr<MapSouceNode>& node : ResourceNodesIn(player, kTutorialGalaxy)) {
        // Exhausted nodes are left out, as they are when a single node changes.
        if (node->leftnum > 0) record.source_info.Add(FieldOf(*node));
    }
}

void StartNewPlayer(Player& player) {
    if (!player.GetWorld().NewPlayersKnowTheGame()) StartInTutorialGalaxy(player);
}

} // namespace

bool InTutorialGalaxy(const Position& at) { return at.s == kTutorialGalaxy; }

bool InTutorialGalaxy(const Player& player) {
    return player.Base().position && InTutorialGalaxy(*player.Base().position);
}

void StartInTutorialGalaxy(Player& player) {
    // The position and the record must both be in place before FillRecord, which does nothing for
    // a station outside the galaxy and writes into the existing record.
    player.Base().position =
        New<Position>(Position{.k = World::kHomeServer, .s = kTutorialGalaxy, .x = kStationX, .y = kStationY});
    player.Data().instance_monster = Share(DBInstance{.col = kColumn, .row = kRow, .instance_id = kTutorialTask});
    // Finds wait for a galaxy of the star cloud.
    player.Data().explore_info->explore_list.RemoveAll(
        [](const Ptr<ExploreInfo>& find) { return !find->pos || find->pos->s == 0; });
    FillRecord(player);
}

void TellTutorialField(const Player& player, const MapSouceNode& node) {
    List<Ptr<InstanceSrcInfo>>& fields = Record(player).source_info;
    const Ptr<InstanceSrcInfo> field = FieldOf(node);
    const auto same = [&](const Ptr<InstanceSrcInfo>& held) {
        return held->pos && held->pos->s == field->pos->s && held->pos->x == field->pos->x &&
               held->pos->y == field->pos->y;
    };
    // Fields have no id here, so the galaxy and exact coordinates identify one. The old entry goes
    // first, which keeps a changed node from being listed twice.
    fields.RemoveAll(same);
    if (field->left_num > 0) fields.Add(field);
    // Sent even when nothing is left: the record has dropped the field, and the notice with
    // left_num 0 tells the client so.
    player.Push(CmdNoticeInstanceSrcChange{.instance_src_info = field});
}

void TellTutorialPirates(const Player& player) {
    if (!InTutorialGalaxy(player)) return;
    Record(player).monster_node_list = BandsNow(player);
    player.Push(CmdNoiticeInstanceMonster{.monster_node_list = BandsNow(player)});
}

// The caller must have moved the station already, or the next login would take it to be still
// inside and fill the record again.
void ForgetTutorialGalaxy(const Player& player) {
    player.Data().instance_monster = New<DBInstance>();
    player.Push(CmdNoticeInstanceChange{.instance_info = New<DBInstance>()});
    GiveFirstFinds(player);
}

void AddTutorialGalaxy(Rulebook& rules) {
    rules.OnNewPlayer(StartNewPlayer, Turn::Early);
    // Bands and nodes may have changed since the record was last written, so each login rebuilds
    // both lists.
    rules.OnLogin(FillRecord);
}

} // namespace zen::sandbox
