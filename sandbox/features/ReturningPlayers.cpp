/*
 * Brings players back after a long absence with a gift, a five-day programme of missions and one
 * move to another server. At login Welcome notes the earlier visit, starts or restarts the
 * programme and works out its day. Deeds then reach Count, which raises mission values through
 * Advance, and MissionAward pays against those values. They share the player's return mission
 * record, where a mission_day of 0 means that no programme runs. SmallGift ignores that record: it
 * compares the base login time with the one Welcome kept, so the base time must move on only after
 * Welcome has run.
 */
#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

constexpr int kProgrammeDays = 5;
constexpr uint32_t kSecondsPerDay = 86400;
/// The return mission that a login itself finishes.
constexpr int kWelcomeMission = 101;
/// How a move reply marks the returning player's move to a new server.
constexpr int kReturnMove = 2;

int64_t Param(std::string_view key) { return Table::Param(key).Long(); }

DBPlayerReturnMissionInfo& Programme(const Player& player) { return player.Data().player_return_mission.Ensure(); }

/// The counters of return missions, by the deed that advances them.
const std::map<std::string, int, std::less<>>& Counters() {
    static const std::map<std::string, int, std::less<>> counters{
        {"build", 2}, {"research", 3}, {"trade", 6}, {"speed-up", 8}};
    return counters;
}

// Keeps one record per mission, made on its first progress, and tells the client the new total
// rather than the step.
void Advance(const Player& player, int missionId, int value) {
    List<Ptr<DBMissionValueReward>>& records = Programme(player).player_return_mission_info;
    Ptr<DBMissionValueReward> record = records.FindBy(&DBMissionValueReward::mission_id, missionId);
    if (!record) record = records.Add(Share(DBMissionValueReward{.mission_id = missionId}));
    if (record->mission_value == value) return;
    record->mission_value = value;
    player.Push(CmdRspPlayReturnMissionProgress{.mission_id = missionId, .mission_value = value});
}

// One deed adds one, whatever its subject or amount. Missions of later days advance too, since
// prm_day is looked at only when the prize is claimed.
void Count(Player& player, int counter) {
    if (Programme(player).mission_day < 1) return;
    for (const Row& mission : Table::Named("playerreturnmission_c").Rows()) {
        if (mission["prm_func"].Int() != counter) continue;
        const Ptr<DBMissionValueReward> record =
            Programme(player).player_return_mission_info.FindBy(&DBMissionValueReward::mission_id, mission.Id());
        const int value = record ? record->mission_value : 0;
        // Progress stops at the goal: with prm_param0 at 3 the value goes 1, 2, 3, and a fourth
        // deed stores and pushes nothing.
        if (value < mission["prm_param0"].Int()) Advance(player, mission.Id(), value + 1);
    }
}

/// At login: note the last visit, start the programme after a long absence and move its day on.
void Welcome(Player& player) {
    DBUserReflux& reflux = player.Data().db_user_reflux.Ensure();
    const uint32_t previous = player.Base().last_login_time;
    reflux.last_login_time = previous;
    DBPlayerReturnMissionInfo& programme = Programme(player);
    const uint32_t now = player.Now();
    const bool longAway = previous != 0 && now > previous + Param("player_return_day");
    if (longAway && player.Base().level >= Param("player_return_levellimit") &&
        now > programme.init_mission_day + Param("player_return_cd")) {
        // Replacing the whole record also clears the old mission values, the prizes taken and the
        // have_change_cloud mark, so a new programme offers them again.
        programme = DBPlayerReturnMissionInfo{.mission_day = 1, .init_mission_day = now};
    }
    if (programme.init_mission_day != 0 && programme.mission_day >= 1) {
        // Days are spans of 86400 seconds from the start, not calendar days: 90000 seconds in
        // gives 1 + 1 = day 2, and 432000 seconds gives 6, which is past the fifth day and becomes
        // 0. From then on the day stays 0 until a new start sets it to 1.
        const int day = static_cast<int>((now - programme.init_mission_day) / kSecondsPerDay) + 1;
        programme.mission_day = day > kProgrammeDays ? 0 : day;
    }
    if (programme.mission_day >= 1) {
        auto& records = programme.player_return_mission_info;
        // Added straight to the list rather than through Advance, so no progress push goes out at
        // login. The check keeps later logins in the same programme from adding it twice.
        if (!records.FindBy(&DBMissionValueReward::mission_id, kWelcomeMission))
            records.Add(Share(DBMissionValueReward{.mission_id = kWelcomeMission, .mission_value = 1}));
    }
}

void SmallGift(CmdRspUserReflux& rsp, Player& player) {
    DBUserReflux& reflux = player.Data().db_user_reflux.Ensure();
    const uint32_t now = player.Now();
    Require(player.Base().level > 2, Result::LevelTooLow);
    Require(reflux.last_login_time != 0 &&
                player.Base().last_login_time > reflux.last_login_time + Param("returnreward_time"),
            Result::NotAllowed);
    Require(now > reflux.last_reward_time + Param("returnreward_cd"), Result::AlreadyDone);
    reflux.last_reward_time = now;
    const int level = player.Base().level;
    // At level 12 this comes to 120,000 of each resource; the three items do not grow with the
    // level.
    rsp.award_info = player.Grant({Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 1, .param = 10'000 * level}),
                                   Share(AwardInfo{.type = AwardType::AWARD_RES, .id = 2, .param = 10'000 * level}),
                                   Share(AwardInfo{.type = AwardType::AWARD_ITEM, .id = 18, .param = 3})});
    rsp.last_reward_time = now;
    player.FillTotals(rsp);
}

void MissionAward(const CmdReqPlayerReturnReward& req, CmdRspPlayReturnMissionReward& rsp, Player& player) {
    DBPlayerReturnMissionInfo& programme = Programme(player);
    Require(programme.mission_day >= 1, Result::NotAllowed);
    const Row& mission = Table::Named("playerreturnmission_c").At(req.mission_id);
    // Missions of earlier days stay claimable while the programme runs; those of later days wait
    // even if their value is already full.
    Require(mission["prm_day"].Int() <= programme.mission_day, Result::NotReady);
    Require(!programme.take_prize_mission_ids.Contains(req.mission_id), Result::AlreadyDone);
    const Ptr<DBMissionValueReward> record =
        programme.player_return_mission_info.FindBy(&DBMissionValueReward::mission_id, req.mission_id);
    Require(record && record->mission_value >= mission["prm_param0"].Int(), Result::NotReady);
    programme.take_prize_mission_ids.Add(req.mission_id);
    // Only the first matching drop row is granted; the break ends the search.
    for (const Row* drop : Table::Named("playerreturndrop_c")
                               .Where({{"prd_type", mission["prm_drop"].Int()}, {"prd_level", player.Base().level}})) {
        rsp.award_list =
            player.Grant(MakeAwards((*drop)["prd_droptype"], (*drop)["prd_dropid"], (*drop)["prd_dropcount"]));
        break;
    }
    rsp.mission_id = req.mission_id;
    player.FillTotals(rsp);
}

/// The open server of the home server's cluster that new players are pointed to.
int RecommendedServer(int home) {
    const Table& servers = Table::Named("conf_kingdom_c");
    const int cluster = servers.At(home)["kingdom_cluster"].Int();
    for (const Row& server : servers.Rows()) {
        if (server.Id() != home && server["kingdom_cluster"].Int() == cluster &&
            server["kingdom_recommend"].Int() == 1 && server["kingdom_endtime"].Long() == 0)
            return server.Id();
    }
    Refuse(Result::NotFound);
}

/// The returning player's move: the station keeps its place, in the star cloud of a server where new players start.
void Move(const CmdReqPlayReturnMove&, Player& player) {
    DBPlayerReturnMissionInfo& programme = Programme(player);
    Require(programme.mission_day >= 1, Result::NotAllowed);
    Require(programme.have_change_cloud != 1, Result::AlreadyDone);
    programme.have_change_cloud = 1;
    DBBaseInfo& base = player.Base();
    const int k = RecommendedServer(base.base_k);
    // The old place is copied before it changes, and the player then gets a new Position object
    // instead of an edit of the old one, so a holder of the old object keeps the old place.
    CmdRspMove rsp{.from_position = Clone(*base.position), .merge_flag = kReturnMove};
    base.position = Clone(*base.position);
    base.position->k = k;
    base.base_k = k;
    base.move_time = player.Now();
    rsp.target_position = Clone(*base.position);
    rsp.move_time = base.move_time;
    rsp.move_cool_down = base.move_cool_down;
    player.FillTotals(rsp);
    player.Reply(rsp);
}

/// A seed: the programme began this many days ago.
void ReturnedDaysAgo(Player& player, const SeedArgs& args) {
    const int days = args.Count() > 0 ? args[0].Int() : 0;
    // With 2 given, the day is 3 and the start lies 172800 seconds back, so Welcome reaches day 3
    // again at a login that follows at once. Without an argument the programme starts now, at day
    // 1.
    Programme(player) = DBPlayerReturnMissionInfo{
        .mission_day = days + 1, .init_mission_day = player.Now() - static_cast<uint32_t>(days) * kSecondsPerDay};
}

} // namespace

void AddReturningPlayers(Rulebook& rules) {
    rules.On(CmdID::ReqUserRefluxAward, SmallGift, CmdID::RspUserRefluxAward);
    rules.On(MissionAward);
    rules.On(Move, CmdID::RspMove);
    rules.OnLogin(Welcome);
    for (const auto& [deed, counter] : Counters()) {
        rules.OnDeed(deed, [counter](Player& player, int, int64_t) { Count(player, counter); });
    }
    rules.Seed("returned", ReturnedDaysAgo);
}

} // namespace zen::sandbox
