#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

/// The task chain of a mission event that counts the ships that the player builds.
constexpr int kShipsBuilt = 2;

bool IsOpen(const Player& player, const CmdReachMarkRecord& record) {
    const Row* event = Table::Named("gradeevent_c").Find(record.event_type);
    if (!event) return false;
    const uint32_t end = record.begin_time + (*event)["gec_continue"].Int() + (*event)["gec_endtime"].Int();
    return player.Now() >= record.begin_time && player.Now() < end;
}

/// The chain's tasks from the smallest goal up.
std::vector<const Row*> Chain(int chain) {
    std::vector<const Row*> tasks = Table::Named("grademission_c").Where({{"gm_type", chain}});
    std::ranges::sort(tasks, [](const Row* a, const Row* b) {
        return std::pair((*a)["gm_param0"].Long(), a->Id()) < std::pair((*b)["gm_param0"].Long(), b->Id());
    });
    return tasks;
}

/// A chain's counter moves on in every running mission event. Each task whose goal it reaches pays its points, and
/// the chain's next task takes its place.
void Count(Player& player, int chain, int64_t amount) {
    if (!player.Data().db_reach_mark) return;
    for (const Ptr<CmdReachMarkRecord>& record : player.Data().db_reach_mark->reach_mark_record) {
        if (!IsOpen(player, *record)) continue;
        const Ptr<ReachMarkMissionRecord> open =
            record->reach_mark_mission_record.FindBy(&ReachMarkMissionRecord::missionType, chain);
        if (!open || open->missionId == 0) continue;
        open->mission_value += static_cast<int>(amount);
        player.Push(CmdRspUpdateReachMarProgress{.eventId = record->eventId,
                                                 .missionType = chain,
                                                 .mission_id = open->missionId,
                                                 .mission_value = open->mission_value});
        for (const Row* task : Chain(chain)) {
            if (task->Id() != open->missionId || open->mission_value < (*task)["gm_param0"].Int()) continue;
            record->accumulate += (*task)["gm_score"].Int();
            const std::vector<const Row*> tasks = Chain(chain);
            const auto next = std::ranges::find_if(
                tasks, [&](const Row* later) { return (*later)["gm_param0"].Int() > open->mission_value; });
            open->missionId = next == tasks.end() ? 0 : (*next)->Id();
            player.Push(CmdRspReachMarkMissionStatus{
                .event_id = record->eventId, .accumulate = record->accumulate, .next_mission = Clone(*open)});
            break;
        }
    }
}

/// A mission event whose window has closed is taken off the player's records.
void DropEnded(Player& player) {
    if (!player.Data().db_reach_mark) return;
    List<Ptr<CmdReachMarkRecord>>& records = player.Data().db_reach_mark->reach_mark_record;
    for (const Ptr<CmdReachMarkRecord>& record : List<Ptr<CmdReachMarkRecord>>(records)) {
        if (IsOpen(player, *record) || player.Now() < record->begin_time) continue;
        records.Remove(record);
        player.Push(CmdRspReachMarkDeleteEvent{.event_id = record->eventId, .begin_time = record->begin_time});
    }
}

} // namespace

void AddMissionEvents(Rulebook& rules) {
    rules.OnDeed("ship-built", [](Player& player, int, int64_t amount) { Count(player, kShipsBuilt, amount); });
    rules.OnTick(DropEnded);
}

} // namespace zen::sandbox
