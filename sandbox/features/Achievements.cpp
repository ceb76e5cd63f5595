/*
 * Tracks each player's achievements, daily tasks, activity chests and daily sign-in against rows
 * of named tables. Deeds reported to the rulebook reach Count, which raises the matching records
 * through Advance; the claim handlers later compare a record's count with its row and pay out.
 * Achievements and daily tasks share one record type and much of the code, told apart by the type
 * argument. RollOver swaps in fresh tasks when the server's day changes, at login and on ticks.
 * StartRecords has to run first for a player, because other handlers dereference the activity bars
 * it creates.
 */
#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

constexpr int kAchievement = 0;
constexpr int kDailyTask = 1;
constexpr uint32_t kSecondsPerDay = 86400;
/// Day 0 of server time was a Thursday; weeks start on Mondays.
constexpr uint32_t kWeekStartOffset = 3;
/// The counter of a station's level: it is set, not added to.
constexpr int kStationLevelCounter = 10;

// How a deed feeds a counter: Count compares id with a row's func column, and byAmount decides
// what one deed is worth. With an amount of 5, open-chest adds 5 while build adds 1.
struct Counter {
    int id = 0;
    /// Whether the deed's amount is what counts, rather than the deed itself.
    bool byAmount = false;
};

/// The counters of the function table, by the deed that advances them.
const std::map<std::string, Counter, std::less<>>& Counters() {
    // The station level's counter is missing here because no deed advances it; JudgeStationLevel
    // sets it from the player's base.
    static const std::map<std::string, Counter, std::less<>> counters{
        {"build", {1}},        {"research", {2}},         {"use-item", {3, true}}, {"speed-up", {4}},
        {"trade", {5}},        {"open-chest", {6, true}}, {"supply-box", {7}},     {"defeat-pirates", {8, true}},
        {"recruit", {9, true}}};
    return counters;
}

DBAchieveInfo& Record(const Player& player) { return *player.Data().db_achieve_info; }

uint32_t DayOf(uint32_t time) { return time / kSecondsPerDay; }
// The offset moves the edge of the week to Monday: day 3, a Sunday, gives (3 + 3) / 7 = 0, and day
// 4, a Monday, gives (4 + 3) / 7 = 1.
uint32_t WeekOf(uint32_t time) { return (DayOf(time) + kWeekStartOffset) / 7; }

const Table& TableOf(int type) { return Table::Named(type == kDailyTask ? "dailymission" : "achieve"); }
// The two tables hold the same kinds of column under different prefixes, and this maps a short
// name to the right one. The name must be a key of the map below, since the lookup's result is
// dereferenced at once.
const char* Column(int type, std::string_view name) {
    static const std::map<std::string, std::pair<const char*, const char*>, std::less<>> columns{
        {"func", {"achieve_func", "dmission_func"}},
        {"param0", {"achieve_param0", "dmission_param0"}},
        {"param1", {"achieve_param1", "dmission_param1"}},
        {"type", {"achieve_type", "dmission_type"}},
        {"droptype", {"achieve_droptype", "dmission_droptype"}},
        {"dropid", {"achieve_dropid", "dmission_dropid"}},
        {"dropcount", {"achieve_dropcount", "dmission_dropcount"}}};
    const auto& pair = columns.find(name)->second;
    return type == kDailyTask ? pair.second : pair.first;
}

/// The first row of each chain, in table order.
std::vector<const Row*> ChainHeads(int type) {
    std::vector<const Row*> heads;
    std::set<int> seen;
    for (const Row& row : TableOf(type).Rows()) {
        // insert reports true only for the first row of a type, so rows typed 1, 1, 2, 1 yield the
        // first and the third.
        if (seen.insert(row[Column(type, "type")].Int()).second) heads.push_back(&row);
    }
    return heads;
}

/// The row after this one in its chain, or none.
const Row* NextInChain(int type, int id) {
    const Row& row = TableOf(type).At(id);
    // Rows of a chain need not be neighbours. If one type has the ids 4, 5 and 9, asking for 5
    // passes it and returns 9, while asking for 9 runs off the end and gives null.
    bool past = false;
    for (const Row& other : TableOf(type).Rows()) {
        if (other[Column(type, "type")].Int() != row[Column(type, "type")].Int()) continue;
        if (past) return &other;
        past = other.Id() == id;
    }
    return nullptr;
}

Ptr<AchieveInfo> NewRecord(const Player& player, int type, int id) {
    return Share(AchieveInfo{.inst_id = player.NextId("achieve"), .id = id, .num = 0, .got_flag = 0, .type = type});
}

List<Ptr<AchieveInfo>> FreshDailyTasks(const Player& player) {
    List<Ptr<AchieveInfo>> tasks;
    for (const Row* head : ChainHeads(kDailyTask)) tasks.Add(NewRecord(player, kDailyTask, head->Id()));
    return tasks;
}

void StartRecords(Player& player) {
    DBAchieveInfo& record = Record(player);
    for (const Row* head : ChainHeads(kAchievement))
        record.achieve_list.Add(NewRecord(player, kAchievement, head->Id()));
    record.day_mission_list = FreshDailyTasks(player);
    record.day_activity = New<ActivityInfo>();
    record.week_activity = New<ActivityInfo>();
    // Marks today as served, so that RollOver leaves these first tasks alone until the day
    // changes.
    record.refresh_time = player.Now();
}

/// Sets or adds to a record's count, saturating, and tells the client.
void Advance(const Player& player, const Ptr<AchieveInfo>& record, int64_t amount, bool set) {
    const int64_t before = record->num;
    // The sum is made in 64 bits and then held between 0 and the largest int: a count of 5 with an
    // amount of -9 ends at 0. A result equal to the old count sends nothing, which lets the
    // station level be set on every tick without a stream of updates.
    const int64_t after = std::clamp<int64_t>(set ? amount : before + amount, 0, INT32_MAX);
    if (after == before) return;
    record->num = static_cast<int>(after);
    player.Push(CmdUpdateAchieve{.achieve_info = Share(*record), .type = record->type});
}

// Offers one deed to the records of both kinds. A record moves only if it is unclaimed, its row
// still exists and names this counter, and the row's object fits: param1 of 0 takes any subject,
// while 7 takes subject 7 alone. Counting goes on past a row's target, which matters for
// achievements, whose next level inherits the count.
void Count(Player& player, int counter, int subject, int64_t amount, bool set) {
    for (const int type : {kAchievement, kDailyTask}) {
        DBAchieveInfo& records = Record(player);
        for (const Ptr<AchieveInfo>& record : type == kDailyTask ? records.day_mission_list : records.achieve_list) {
            if (record->got_flag == 1 || records.complete_achieve_list.Contains(record->id)) continue;
            const Row* row = TableOf(type).Find(record->id);
            if (!row || (*row)[Column(type, "func")].Int() != counter) continue;
            const int object = (*row)[Column(type, "param1")].Int();
            if (object != 0 && object != subject) continue;
            Advance(player, record, amount, set);
        }
    }
}

/// The server's day and week roll over: new tasks, empty bars.
void RollOver(Player& player) {
    DBAchieveInfo& record = Record(player);
    const uint32_t now = player.Now();
    if (DayOf(now) == DayOf(record.refresh_time)) return;
    // The week has to be compared before refresh_time is overwritten below, or it would never seem
    // to change.
    const bool newWeek = WeekOf(now) != WeekOf(record.refresh_time);
    record.refresh_time = now;
    record.day_mission_list = FreshDailyTasks(player);
    record.day_activity = New<ActivityInfo>();
    if (newWeek) record.week_activity = New<ActivityInfo>();
    player.Push(CmdRefreshDayMission{.day_mission_list = record.day_mission_list,
                                     .day_activity = record.day_activity,
                                     .week_activity = record.week_activity});
}

void JudgeStationLevel(Player& player) {
    // Rolling over first makes the level count towards the new day's tasks rather than towards
    // those about to be replaced.
    RollOver(player);
    Count(player, kStationLevelCounter, 0, player.Base().level, true);
}

Awards RowAwards(int type, const Row& row) {
    return MakeAwards(row[Column(type, "droptype")], row[Column(type, "dropid")], row[Column(type, "dropcount")]);
}

void ClaimAchievement(const CmdReqGetAchieveAward& req, CmdRspGetAchieveAward& rsp, Player& player) {
    DBAchieveInfo& records = Record(player);
    const int at = records.achieve_list.FindIndex([&](const Ptr<AchieveInfo>& r) { return r->inst_id == req.inst_id; });
    Require(at >= 0, Result::NotFound);
    const Ptr<AchieveInfo> record = records.achieve_list[at];
    const Row& row = Table::Named("achieve").At(record->id);
    Require(!records.complete_achieve_list.Contains(record->id), Result::AlreadyDone);
    Require(record->num >= row["achieve_param0"].Int(), Result::NotReady);
    records.complete_achieve_list.Add(record->id);
    // From here the record may already stand for the next level, so the answer and the award below
    // use row, which was fetched for the level being claimed.
    if (const Row* next = NextInChain(kAchievement, record->id)) {
        // The next level keeps the count so far.
        record->id = next->Id();
    } else {
        records.achieve_list.RemoveAt(at);
    }
    rsp.complete_achieve_id = row.Id();
    rsp.award_list = player.Grant(RowAwards(kAchievement, row));
    rsp.achieve_list = records.achieve_list.Map([](const Ptr<AchieveInfo>& r) { return Share(*r); });
    player.FillTotals(rsp);
}

void ClaimTask(const CmdReqGetDayMissionAward& req, CmdRspGetDayMissionAward& rsp, Player& player) {
    DBAchieveInfo& records = Record(player);
    const Ptr<AchieveInfo> record = records.day_mission_list.FindBy(&AchieveInfo::inst_id, req.inst_id);
    Require(bool(record), Result::NotFound);
    const Row& row = Table::Named("dailymission").At(record->id);
    Require(record->got_flag != 1, Result::AlreadyDone);
    Require(record->num >= row["dmission_param0"].Int(), Result::NotReady);
    record->got_flag = 1;
    const int points = row["dmission_score"].Int();
    // Each task feeds both bars; the daily one is emptied at every change of day, the weekly one
    // only when the week changes too.
    records.day_activity->point += points;
    records.week_activity->point += points;
    rsp.inst_id = record->inst_id;
    rsp.point = points;
    rsp.award_list = player.Grant(RowAwards(kDailyTask, row));
    player.FillTotals(rsp);
    player.Push(CmdUpdateAchieve{.achieve_info = Share(*record), .type = kDailyTask});
    // Unlike an achievement, the claimed task stays in the list with its flag set, and the chain's
    // next step joins as a new record that counts from 0.
    if (const Row* next = NextInChain(kDailyTask, record->id)) {
        const Ptr<AchieveInfo> step = NewRecord(player, kDailyTask, next->Id());
        records.day_mission_list.Add(step);
        player.Push(CmdUpdateAchieve{.achieve_info = Share(*step), .type = kDailyTask});
    }
}

void OpenChest(const CmdReqGetActivityAward& req, CmdRspGetActivityAward& rsp, Player& player) {
    const bool week = req.type != 0;
    const Row& chest = Table::Named(week ? "daymissionweekactive_c" : "daymissiondayactive_c").At(req.id);
    ActivityInfo& bar = *(week ? Record(player).week_activity : Record(player).day_activity);
    // A chest belongs to exactly one station level, so a higher level does not open it either.
    // Opening spends no points: the bar only has to reach the score, and id_list keeps each chest
    // to one opening until the bar is replaced.
    Require(chest["da_level"].Int() == player.Base().level, Result::NotAllowed);
    Require(!bar.id_list.Contains(req.id), Result::AlreadyDone);
    Require(bar.point >= chest["da_score"].Int(), Result::NotReady);
    bar.id_list.Add(req.id);
    rsp.id = req.id;
    rsp.type = req.type;
    rsp.award_info = player.Grant(MakeAwards(chest["da_droptype"], chest["da_dropid"], chest["da_dropcount"]));
    player.FillTotals(rsp);
}

void SignIn(const CmdReqSignIn&, CmdRspSignIn& rsp, Player& player) {
    DBBaseInfo& base = player.Base();
    Require(DayOf(player.Now()) != DayOf(base.sign_time), Result::AlreadyDone);
    const std::vector<Row>& gifts = Table::Named("dailysign_c").Rows();
    // Once as many gifts are listed as the table has rows, the round starts again from the first
    // row. With 7 gifts, the eighth sign-in finds 7 ids, clears them and gives the first gift.
    // Missed days skip nothing, since the next gift is the first row not yet listed.
    if (base.sign_in_list.Count() >= static_cast<int>(gifts.size())) base.sign_in_list.Clear();
    const Row* gift = nullptr;
    for (const Row& row : gifts) {
        if (!base.sign_in_list.Contains(row.Id())) {
            gift = &row;
            break;
        }
    }
    Require(gift != nullptr, Result::NotFound);
    base.sign_in_list.Add(gift->Id());
    base.sign_time = player.Now();
    rsp.id = gift->Id();
    rsp.sign_time = base.sign_time;
    rsp.award_info = player.Grant(
        MakeAwards((*gift)["dailysign_droptype"], (*gift)["dailysign_dropid"], (*gift)["dailysign_dropcount"]));
    player.FillTotals(rsp);
}

/// A seed: this much progress on every open daily task and achievement.
void Progress(Player& player, const SeedArgs& args) {
    for (const auto& [deed, counter] : Counters()) Count(player, counter.id, 0, args[0].Long(), false);
}

} // namespace

void AddAchievements(Rulebook& rules) {
    rules.On(ClaimAchievement);
    rules.On(ClaimTask);
    rules.On(OpenChest);
    rules.On(SignIn);
    rules.OnNewPlayer(StartRecords);
    rules.OnLogin(RollOver);
    rules.OnTick(JudgeStationLevel, Turn::Late);
    for (const auto& [deed, counter] : Counters()) {
        rules.OnDeed(deed, [counter](Player& player, int subject, int64_t amount) {
            // An amount below 1 still counts as one deed for the counters that go by amount.
            Count(player, counter.id, subject, counter.byAmount ? std::max<int64_t>(amount, 1) : 1, false);
        });
    }
    rules.Seed("achieve-progress", Progress);
}

} // namespace zen::sandbox
