/*
 * Runs a storyline of missions, one row at a time, with the progress kept in the player's special
 * mission record. Begin writes the current row into that record, reported deeds raise its counter
 * through CountDeed, and Claim grants the awards and moves on to the next row, or ends the
 * storyline with id 0. A timed row stores its start time instead of a count, so the same value
 * field has two meanings.
 */
#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

constexpr int kTimedRow = 39;
/// Debuffs last until the stage ends; the server lifts them itself.
constexpr uint32_t kUntilLifted = 0xFFFFFFFFu;

// Creates the record and its base_mission on first use, so callers here dereference both without a
// check.
DBSpecialMission& Record(const Player& player) {
    DBSpecialMission& record = player.Data().db_special_mission.Ensure();
    if (!record.base_mission) record.base_mission = New<DBBaseMission>();
    return record;
}

const Row* RowOf(int id) { return id > 0 ? Table::Named("specialmission_c").Find(id) : nullptr; }

/// The storyline's debuffs are replaced by those of the row's stage.
void LayDebuffs(const Player& player, const Row* row) {
    List<Ptr<ItemBuff>>& buffs = player.Data().buff_info.Ensure().item_buff;
    const int first = 701;
    const int last = 707;
    // The old debuffs go before the row is looked at, so a null row, as at the end of the
    // storyline, leaves none of them behind.
    buffs.RemoveAll([&](const Ptr<ItemBuff>& buff) { return buff->buff_id >= first && buff->buff_id <= last; });
    if (!row) return;
    const Row* stage = Table::Named("specialmissionstage_c").Find((*row)["sm_stage"].Int());
    const int item = stage ? (*stage)["sm_debuff"].Int() : 0;
    if (item <= 0) return;
    const int buff = Table::Named("items_c").At(item)["item_buffid"].Int();
    buffs.Add(Share(ItemBuff{.item_id = item, .buff_id = buff, .end_time = kUntilLifted}));
}

void Announce(const Player& player) {
    const DBSpecialMission& record = Record(player);
    player.Push(
        CmdRspMissionProgress{.base_mission = Share(*record.base_mission), .mission_begin_time = record.beginTime});
}

void Begin(const Player& player, int id) {
    DBSpecialMission& record = Record(player);
    record.base_mission->mission_id = id;
    const Row* row = RowOf(id);
    // A timed row keeps its start in seconds here, and IsFinished adds sm_param0 to it; a counted
    // row starts from zero.
    record.base_mission->value = row && (*row)["sm_func"].Int() == kTimedRow ? static_cast<int>(player.Now()) : 0;
    record.beginTime = player.Now();
    LayDebuffs(player, row);
}

bool IsFinished(const Player& player) {
    const DBBaseMission& current = *Record(player).base_mission;
    const Row* row = RowOf(current.mission_id);
    if (!row) return false;
    const int64_t target = (*row)["sm_param0"].Int();
    if ((*row)["sm_func"].Int() == kTimedRow) return player.Now() >= current.value + target;
    return current.value >= target;
}

int Grade(const Player& player) {
    const std::vector<int> thresholds = Table::Param("offline_time_rank").Ints();
    const int64_t elapsed = static_cast<int64_t>(player.Now()) - Record(player).beginTime;
    // With ascending thresholds 600 and 3600, 599 seconds give grade 1, 600 give grade 2, and 3600
    // or more fall through to grade 3. Begin resets beginTime, so the time counts from the start
    // of the current row.
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (elapsed < thresholds[i]) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(thresholds.size()) + 1;
}

/// The awards of finishing that row now, by the player's level and how long the storyline has taken.
Awards RowAwards(const Player& player, const Row& row) {
    // Drop 3 at level 12 with grade 2 gives row 31202. Level and grade must each stay below 100,
    // or they spill into the next part of the key; a key without a row yields empty awards.
    const int reward = row["sm_drop"].Int() * 10000 + player.Base().level * 100 + Grade(player);
    const Row* award = Table::Named("specialmissionreward_c").Find(reward);
    return award ? MakeAwards((*award)["smr_droptype"], (*award)["smr_dropid"], (*award)["smr_dropcount"]) : Awards{};
}

void Claim(const CmdReqSpecialMissionAward& req, CmdRspSpecialMissionAward& rsp, Player& player) {
    DBBaseMission& current = *Record(player).base_mission;
    const Row* row = RowOf(current.mission_id);
    Require(row != nullptr, Result::NotFound);
    if (req.mission_id == 0) {
        player.Pay({.cash = Table::Param("spmission_all_complete").Long()});
        // What is left of the storyline is paid out as if each row were finished now.
        Awards left;
        // The awards are gathered before Begin, because the grade depends on the beginTime that it
        // resets. The first gap in the ids ends the loop.
        for (int id = current.mission_id; RowOf(id) != nullptr; ++id) left.AddRange(RowAwards(player, *RowOf(id)));
        rsp.award_info = player.Grant(left);
        Begin(player, 0);
        // The claim reply has no place for the balance.
        player.Push(CmdNoticeCashChange{.cash = player.Cash()});
    } else {
        Require(req.mission_id == current.mission_id, Result::BadRequest);
        Require(IsFinished(player), Result::NotReady);
        rsp.award_info = player.Grant(RowAwards(player, *row));
        Begin(player, RowOf(current.mission_id + 1) ? current.mission_id + 1 : 0);
    }
    rsp.special_mission = Share(current);
    player.FillTotals(rsp);
}

/// Counted rows advance by the deed that they name.
void CountDeed(Player& player, int func) {
    DBBaseMission& current = *Record(player).base_mission;
    const Row* row = RowOf(current.mission_id);
    // A finished row stops counting, so deeds cannot carry value past the target.
    if (!row || (*row)["sm_func"].Int() != func || IsFinished(player)) return;
    ++current.value;
    Announce(player);
}

/// A seed: the storyline runs from this row.
void StartAt(Player& player, const SeedArgs& args) {
    Begin(player, args.Count() > 0 ? args[0].Int() : 1);
    Announce(player);
}

} // namespace

void AddSpecialMissions(Rulebook& rules) {
    rules.On(Claim);
    rules.OnNewPlayer([](Player& player) { Record(player); });
    rules.OnDeed("build", [](Player& player, int, int64_t) { CountDeed(player, 1); });
    rules.OnDeed("research", [](Player& player, int, int64_t) { CountDeed(player, 2); });
    rules.OnDeed("speed-up", [](Player& player, int, int64_t) { CountDeed(player, 4); });
    rules.Seed("special-mission", StartAt);
}

} // namespace zen::sandbox
