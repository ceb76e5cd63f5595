/*
 * Runs what players do with alliances: founding, joining, ranks, wars, donations, the store, the
 * workshop, legions and missions. The world's saved list of alliances is the authority, and each
 * member's login record holds a picture of it. A typical handler finds the alliance through Own,
 * checks with Require, changes the world's record, calls Store to refresh those pictures and
 * pushes a notice to the members. Wars, workshop builds and missions advance when a tick compares
 * their stored times with the present. Membership stands both in the alliance's user_list and in
 * the player's union_id, which must change together.
 */
#include "sandbox/features/Alliance.h"

#include "alliance/views/donation/UnionDonationAlert.h"
#include "base/Strings.h"
#include "sandbox/features/Cards.h"
#include "sandbox/features/StarCloud.h"

namespace zen::sandbox {
namespace {

/// Alliances founded in the sandbox get ids from here on, clear of the game's own (below 10000).
constexpr int kFirstAllianceId = 20001;
constexpr int kLeader = kAllianceLeader;
constexpr int kOfficer = kAllianceOfficer;
constexpr int kMember = kAllianceMember;
constexpr int kJoinedOrChanged = 1;
constexpr int kLeft = 2;
constexpr int kOpen = 0;
constexpr int kActivityList = 50;
constexpr int kCandidateList = 51;
constexpr int kDay = 86400;
/// From this level on, founding costs more.
constexpr int kDearFromLevel = 4;

Ptr<DBUnionData> FindAlliance(World& world, int id) {
    // An id of 0 or below means no alliance and gives null without a search, as does an id that is
    // no longer in the list. Callers have to test the result.
    return id > 0 ? Alliances(world).FindBy(&DBUnionData::union_id, id) : nullptr;
}

int AllianceOf(const Player& player) { return player.Data().union_user_info->union_id; }

// The gate for handlers that act on the player's own alliance: it refuses the request when there
// is none, so the result is never null. Rules that must pass quietly over players without an
// alliance use FindAlliance instead.
Ptr<DBUnionData> Own(const Player& player) {
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), AllianceOf(player));
    Require(bool(alliance), Result::NotAllowed);
    return alliance;
}

// Ranks compare upwards, so with the default rank a leader passes as well if the leader's number
// is the higher one. A player who is not in user_list holds no rank and fails.
bool IsOfficer(const Player& player, const DBUnionData& alliance, int rank = kOfficer) {
    const Ptr<DBUnionUser> own = alliance.user_list.FindBy(&DBUnionUser::user_id, player.Uin());
    return own && own->user_level >= rank;
}

/// The alliance's level, by the experience at which each level of `union_c` starts.
int LevelOf(const DBUnionData& alliance) {
    int level = 1;
    for (const Row& row : Table::Named("union_c").Rows()) {
        // Takes the highest row whose starting experience is reached, whatever the order of the
        // rows, and never less than 1. With starts of 0, 100 and 300, an experience of 299 gives
        // level 2 and 300 gives level 3.
        if (alliance.union_exp >= static_cast<uint64_t>(row["union_expall"].Int())) level = std::max(level, row.Id());
    }
    return level;
}

/// Hands every member the alliance as it now stands, for their next login.
void Store(World& world, const DBUnionData& alliance) {
    // Nothing else in this chain of calls refreshes the login records, so a change to the alliance
    // has to be followed by this. Only current members are reached: whoever has just been taken
    // out of user_list needs their own record cleared by the caller.
    for (const Ptr<DBUnionUser>& member : alliance.user_list) {
        if (std::optional<Player> other = world.FindPlayer(member->user_id))
            other->Login().union_data = Clone(alliance);
    }
}

template <class Body>
void PushToMembers(World& world, const DBUnionData& alliance, const Body& body, int except = 0) {
    for (const Ptr<DBUnionUser>& member : alliance.user_list) {
        // The default of 0 leaves nobody out, since player ids start far above it. Handlers pass
        // the asker's id when that player gets a separate answer, which spares them hearing the
        // same thing twice.
        if (member->user_id == except) continue;
        if (std::optional<Player> other = world.FindPlayer(member->user_id)) other->Push(body);
    }
}

Ptr<DBUnionUser> MemberRecord(const Player& player, int rank) {
    return Share(DBUnionUser{.user_id = player.Uin(), .score = player.Base().score, .user_level = rank});
}

/// Puts a player into an alliance: the newcomer learns it whole, the others through a member change.
void Admit(World& world, DBUnionData& alliance, Player& newcomer, int rank) {
    // Callers that pay the first-alliance reward must read union_join_flag before calling this,
    // because it is set here for good. The newcomer's own applications and invitations are all
    // dropped, but only this alliance's lists forget the player; other alliances may still list
    // them, which is why agreeing to an application checks membership again.
    DBUnionUserData& own = *newcomer.Data().union_user_info;
    const Ptr<DBUnionUser> record = MemberRecord(newcomer, rank);
    alliance.user_list.Add(record);
    alliance.join_id_list.Remove(newcomer.Uin());
    alliance.invite_id_list.Remove(newcomer.Uin());
    own.union_id = alliance.union_id;
    own.join_union.Clear();
    own.invite_union.Clear();
    ++own.join_times;
    newcomer.Base().union_join_flag = 1;
    // Runs after the newcomer is in user_list, so that their login record receives the alliance
    // too.
    Store(world, alliance);
    PushToMembers(world, alliance,
                  CmdRspUnionMemberChange{
                      .type = kJoinedOrChanged, .user_info = record, .simple_info = Share(PlayerSummary(newcomer))},
                  newcomer.Uin());
}

/// A player's first alliance comes with a reward in cash, which the welcome's amount includes.
void RewardFirstAlliance(Player& player, bool first) {
    if (first)
        player.Grant(
            {Share(AwardInfo{.type = AwardType::AWARD_CASH, .param = Table::Param("add_alliance_cash").Int()})});
}

CmdRspCreateUnion Welcome(const Player& player, const DBUnionData& alliance) {
    return {.union_data = Clone(alliance), .union_user = Clone(*player.Data().union_user_info), .cash = player.Cash()};
}

// Checks that the player is free and that both names are filled in and untaken, takes the price,
// and only then creates the record. The founder enters through Admit like any other member, but
// with the leader's rank. The welcome is built last, so its cash already reflects both the price
// and a first-alliance reward.
void Create(const CmdReqCreateUnion& req, CmdRspCreateUnion& rsp, Player& player) {
    Require(AllianceOf(player) <= 0, Result::AlreadyDone);
    Require(!Trim(req.name).empty() && !Trim(req.nick).empty(), Result::BadRequest);
    World& world = player.GetWorld();
    Require(AllianceNameOwner(world, req.name, 1) == 0 && AllianceNameOwner(world, req.nick, 2) == 0,
            Result::NameTaken);
    // The station level picks the price: levels 1 to 3 pay union_build_cost, level 4 and above pay
    // union_build_level4_cost. Rename charges by the same rule.
    const char* price = player.Base().level < kDearFromLevel ? "union_build_cost" : "union_build_level4_cost";
    player.Pay(Cost{.cash = Table::Param(price).Int()});
    const auto alliance =
        Share(DBUnionData{.union_id = kFirstAllianceId + static_cast<int>(world.Saved().Number("alliance.founded")++),
                          .union_name = req.name,
                          .union_nick = req.nick,
                          .union_boss = player.Uin(),
                          .word = req.word,
                          .union_k = player.Base().base_k});
    alliance->union_icon_info = req.icon_info;
    Alliances(world).Add(alliance);
    const bool first = player.Base().union_join_flag == 0;
    Admit(world, *alliance, player, kLeader);
    RewardFirstAlliance(player, first);
    rsp = Welcome(player, *alliance);
}

/// `asked`: the newcomer sent the request at hand, which this answers.
void JoinNow(Player& player, const Ptr<DBUnionData>& alliance, bool asked) {
    // Read before Admit, which sets the flag and would make every alliance look like a later one.
    const bool first = player.Base().union_join_flag == 0;
    Admit(player.GetWorld(), *alliance, player, kMember);
    RewardFirstAlliance(player, first);
    // A player who applied or accepted an invitation gets the welcome as the answer to that
    // request. When a member agrees to an application, the request at hand belongs to that member,
    // so the applicant gets the welcome as a push.
    if (asked) {
        player.Reply(Welcome(player, *alliance));
    } else {
        player.Push(Welcome(player, *alliance));
    }
}

void Join(const CmdReqJoinUnion& req, Player& player) {
    Require(AllianceOf(player) <= 0, Result::AlreadyDone);
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), req.union_id);
    Require(bool(alliance), Result::NotFound);
    // join_times grows with each admission, founding included, and nothing here lowers it. After
    // the fifth admission it stands at 5 and further applications are refused.
    Require(player.Data().union_user_info->join_times < 5, Result::LimitReached);
    // An open alliance admits at once anyone whose score reaches limit_score. With a limit of 500,
    // a score of 500 walks in and a score of 300 falls through to an application. A flag of 2
    // takes no applications, and the remaining flag value that Open accepts always leads to an
    // application.
    if (alliance->open_flag == kOpen && static_cast<int64_t>(player.Base().score) >= alliance->limit_score) {
        return JoinNow(player, alliance, true);
    }
    Require(alliance->open_flag != 2, Result::NotAllowed);
    // The application is noted on both sides, in the alliance's list and in the player's. Both
    // additions check for an earlier entry, so applying twice leaves one application, though the
    // notice goes out again.
    if (!alliance->join_id_list.Contains(player.Uin())) alliance->join_id_list.Add(player.Uin());
    List<int>& sent = player.Data().union_user_info->join_union;
    if (!sent.Contains(req.union_id)) sent.Add(req.union_id);
    Store(player.GetWorld(), *alliance);
    const CmdRspNoticeJoin notice{.union_id = req.union_id, .user_id = player.Uin()};
    player.Reply(notice);
    PushToMembers(player.GetWorld(), *alliance, notice);
}

// Mirrors an application: the alliance's invite_id_list and the player's invite_union each record
// the invitation, without duplicates. The invited player is not in user_list yet, so the push to
// the members misses them and they are told separately.
void Invite(const CmdReqInviteUnion& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    std::optional<Player> invited = player.GetWorld().FindPlayer(req.invite_uin);
    Require(invited.has_value(), Result::NotFound);
    Require(AllianceOf(*invited) <= 0, Result::AlreadyDone);
    if (!alliance->invite_id_list.Contains(req.invite_uin)) alliance->invite_id_list.Add(req.invite_uin);
    List<int>& invitations = invited->Data().union_user_info->invite_union;
    if (!invitations.Contains(alliance->union_id)) invitations.Add(alliance->union_id);
    Store(player.GetWorld(), *alliance);
    const CmdRspNoticeInvite notice{.union_id = alliance->union_id, .user_id = req.invite_uin};
    PushToMembers(player.GetWorld(), *alliance, notice);
    invited->Push(notice);
}

/// The player turns an invitation down, or the alliance takes it back.
void DropInvitation(World& world, const Ptr<DBUnionData>& alliance, Player& invited) {
    // Clears both halves of the invitation. If only one went, either the player would still see an
    // offer that AgreeInvite refuses, or the alliance would still accept an answer to an offer the
    // player no longer sees.
    alliance->invite_id_list.Remove(invited.Uin());
    invited.Data().union_user_info->invite_union.Remove(alliance->union_id);
    Store(world, *alliance);
    const CmdRspNoticeRefuseInvite notice{.refuse_user = invited.Uin(), .refuse_union = alliance->union_id};
    PushToMembers(world, *alliance, notice);
    invited.Push(notice);
}

/// An application that the alliance turns down, or that the player withdraws.
void DropApplication(World& world, const Ptr<DBUnionData>& alliance, Player& applicant) {
    // The counterpart of DropInvitation for applications, again with a removal on each side.
    // RefuseJoin and CancelJoin share it, so the members and the applicant get the same notice
    // whoever ended the application.
    alliance->join_id_list.Remove(applicant.Uin());
    applicant.Data().union_user_info->join_union.Remove(alliance->union_id);
    Store(world, *alliance);
    const CmdRspNoticeRefuseJoin notice{.refuse_user = applicant.Uin(), .refuse_union = alliance->union_id};
    PushToMembers(world, *alliance, notice);
    applicant.Push(notice);
}

void RefuseInvite(const CmdReqRefuseInvite& req, Player& player) {
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), req.union_id);
    Require(bool(alliance), Result::NotFound);
    DropInvitation(player.GetWorld(), alliance, player);
}

// The alliance's side of DropInvitation, which is why it goes through Own, while RefuseInvite
// takes the alliance from the request: a player who turns an invitation down need not belong to
// any.
void CancelInvite(const CmdReqCancelInvite& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    std::optional<Player> invited = player.GetWorld().FindPlayer(req.uin);
    Require(invited.has_value() && alliance->invite_id_list.Contains(req.uin), Result::NotFound);
    DropInvitation(player.GetWorld(), alliance, *invited);
}

void RefuseJoin(const CmdReqRefuseJoin& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    std::optional<Player> applicant = player.GetWorld().FindPlayer(req.user);
    Require(applicant.has_value() && alliance->join_id_list.Contains(req.user), Result::NotFound);
    DropApplication(player.GetWorld(), alliance, *applicant);
}

void CancelJoin(const CmdReqCancelJoin& req, Player& player) {
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), req.union_id);
    Require(alliance && alliance->join_id_list.Contains(player.Uin()), Result::NotFound);
    DropApplication(player.GetWorld(), alliance, player);
}

void AgreeInvite(const CmdReqAgreeInvite& req, Player& player) {
    Require(AllianceOf(player) <= 0, Result::AlreadyDone);
    // An invitation counts only while the alliance still lists it. That check is what lets an
    // invited player in without regard to open_flag or limit_score.
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), req.union_id);
    Require(alliance && alliance->invite_id_list.Contains(player.Uin()), Result::NotFound);
    JoinNow(player, alliance, true);
}

void AgreeJoin(const CmdReqAgreeJoin& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    std::optional<Player> applicant = player.GetWorld().FindPlayer(req.user_id);
    Require(applicant.has_value() && alliance->join_id_list.Contains(req.user_id), Result::NotFound);
    // The applicant may have joined elsewhere since applying, because Admit clears only the joined
    // alliance's lists. Admitting them anyway would put one player into two alliances.
    Require(AllianceOf(*applicant) <= 0, Result::AlreadyDone);
    JoinNow(*applicant, alliance, false);
}

/// Takes the player out of the alliance and tells the others; the player's own record goes back to the caller.
Ptr<DBUnionUser> Leave(Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    World& world = player.GetWorld();
    // Held by pointer so that the record outlives its removal from the list; the notices and the
    // caller still need it.
    const Ptr<DBUnionUser> record = alliance->user_list.FindBy(&DBUnionUser::user_id, player.Uin());
    alliance->user_list.Remove(record);
    DBUnionUserData& own = *player.Data().union_user_info;
    own.leave_union_info.Add(Share(LeaveUnionInfo{.union_id = alliance->union_id, .leave_time = player.Now()}));
    own.union_id = 0;
    player.Login().union_data = nullptr;
    // The last member's departure removes the alliance itself. No members are left to store it for
    // or to tell, so the function ends here.
    if (alliance->user_list.Empty()) {
        Alliances(world).Remove(alliance);
        return record;
    }
    // A leader who is made to leave hands the alliance to the first member left.
    if (alliance->union_boss == player.Uin()) {
        // Entry 0 is the first remaining member because the leaver is already out of the list. The
        // empty case has returned above, so there is one. Quit refuses a leader who still has
        // members, so this is reached through LeaveAlliance.
        alliance->union_boss = alliance->user_list[0]->user_id;
        alliance->user_list[0]->user_level = kLeader;
    }
    Store(world, *alliance);
    PushToMembers(world, *alliance, CmdRspUnionMemberChange{.type = kLeft, .user_info = record});
    return record;
}

void TellLeaveLimit(const Player& player) {
    const DBUnionUserData& own = *player.Data().union_user_info;
    player.Push(CmdRspJoinLimit{.leave_union_info = own.leave_union_info, .join_Times = own.join_times});
}

void Quit(const CmdReqQuitUnion&, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    // A leader may quit only as the sole member, which dissolves the alliance. Otherwise they have
    // to hand over with ChangeLeader or use Disband.
    Require(alliance->union_boss != player.Uin() || alliance->user_list.Count() == 1, Result::NotAllowed);
    player.Reply(CmdRspQuitUnion{.user_info = Leave(player)});
    TellLeaveLimit(player);
}

void Rename(const CmdReqChangeUnionName& req, CmdRspChangeUnionName& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(alliance->union_boss == player.Uin(), Result::NotAllowed);
    Require(!Trim(req.name).empty() && !Trim(req.nick).empty(), Result::BadRequest);
    World& world = player.GetWorld();
    const int nameOwner = AllianceNameOwner(world, req.name, 1);
    const int nickOwner = AllianceNameOwner(world, req.nick, 2);
    // A name held by this same alliance counts as free, so that the leader can change only the
    // nick, or only the case of the letters.
    Require((nameOwner == 0 || nameOwner == alliance->union_id) && (nickOwner == 0 || nickOwner == alliance->union_id),
            Result::NameTaken);
    const char* price = player.Base().level < kDearFromLevel ? "union_build_cost" : "union_build_level4_cost";
    player.Pay(Cost{.cash = Table::Param(price).Int()});
    alliance->union_name = req.name;
    alliance->union_nick = req.nick;
    Store(world, *alliance);
    PushToMembers(world, *alliance,
                  CmdRspNoticeChangeUnionName{.name = req.name, .nick = req.nick, .union_id = alliance->union_id},
                  player.Uin());
    rsp = {.name = req.name, .nick = req.nick, .cash = player.Cash()};
}

void Position_(const CmdReqGetUnionPos& req, CmdRspGetUnionPos& rsp, Player& player) {
    std::optional<Player> other = player.GetWorld().FindPlayer(req.user);
    Require(other.has_value(), Result::NotFound);
    rsp.user = req.user;
    if (other->Base().position) rsp.pos = Clone(*other->Base().position);
}

// Gathers what a player outside the alliance may be shown. The leader's name stays empty when that
// player cannot be found, and the end of the war protection is 0 when no such record exists.
UnionSimpleInfo Summary(World& world, const DBUnionData& alliance) {
    std::string boss;
    if (std::optional<Player> leader = world.FindPlayer(alliance.union_boss)) boss = leader->Base().user_name;
    return {.union_id = alliance.union_id,
            .union_name = alliance.union_name,
            .union_nick = alliance.union_nick,
            .union_boss_name = boss,
            .union_member_num = alliance.user_list.Count(),
            .union_score = alliance.union_score,
            .union_exp = alliance.union_exp,
            .notice = alliance.desc,
            .union_icon_info = alliance.union_icon_info,
            .word = alliance.word,
            .union_boss_id = alliance.union_boss,
            .union_server = alliance.union_k,
            .limit_score = alliance.limit_score,
            .open_flag = alliance.open_flag,
            .avoid_war_time = alliance.avoid_war_info ? alliance.avoid_war_info->avoid_war_end_time : 0};
}

// One log per alliance, kept in the save under the alliance's id. LogFight writes to the same list
// that GetLog answers from, so the key must be built here for both.
List<Ptr<UnionLog>>& LogOf(World& world, int alliance) {
    return world.Saved().Records<UnionLog>(fmt::format("alliance.log.{}", alliance));
}

void GetLog(const CmdReqGetUnionLog& req, CmdRspGetUnionLog& rsp, Player& player) {
    Require(req.union_id == AllianceOf(player), Result::NotAllowed);
    rsp.union_id = req.union_id;
    rsp.union_log_list = LogOf(player.GetWorld(), req.union_id);
}

void AnnounceResources(World& world, const DBUnionData& alliance) {
    PushToMembers(world, alliance,
                  CmdRspNoticeUnionSourceChange{.union_id = alliance.union_id,
                                                .union_exp = alliance.union_exp,
                                                .source_change_info = ResourcesOf(alliance)});
}

void AnnounceScore(World& world, const DBUnionData& alliance) {
    PushToMembers(world, alliance,
                  CmdRspNoticeUnionScoreChange{.union_id = alliance.union_id,
                                               .union_cash = alliance.union_cash,
                                               .union_exp = alliance.union_exp});
}

/// Experience given to the player's alliance as an award; without an alliance it has nowhere to go.
void GiveAllianceExperience(Player& player, const AwardInfo& award) {
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), AllianceOf(player));
    // Returns quietly instead of refusing, so that a grant which holds this award among others
    // still goes through for a player without an alliance.
    if (!alliance || award.param <= 0) return;
    alliance->union_exp += static_cast<uint64_t>(award.param);
    World& world = player.GetWorld();
    Store(world, *alliance);
    AnnounceResources(world, *alliance);
    AnnounceScore(world, *alliance);
}

/// A resource given to the player's alliance as an award, numbered as the player's own resources are.
void GiveAllianceResource(Player& player, const AwardInfo& award) {
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), AllianceOf(player));
    if (!alliance || award.param <= 0) return;
    uint64_t* const stocks[] = {&alliance->energy, &alliance->mineral, &alliance->crystal, &alliance->alloy};
    // The id counts from 1 in the order of the array above: an id of 3 reads stocks[2], the
    // crystal. An id outside 1 to 4 refuses the grant.
    Require(award.id >= 1 && award.id <= std::ssize(stocks), Result::NotFound);
    *stocks[award.id - 1] += static_cast<uint64_t>(award.param);
    World& world = player.GetWorld();
    Store(world, *alliance);
    AnnounceResources(world, *alliance);
}

/// The points that `amount` of resource earns on top of the week's, by the same three steps that the donation
/// window shows.
int64_t DonationPoints(int64_t amount, int64_t week) {
    // Two limits split the week into three steps and each step has its own rate; the tables give
    // the rates in percent, hence the division by 100. The sum itself is left to the donation
    // window's own function, so the result agrees with what the player was shown. A negative
    // result becomes 0.
    const UnionDonationAlert::Rates rates{.M = Table::Param("rank1_resdonate_limit").Int(),
                                          .N = Table::Param("rank2_resdonate_limit").Int(),
                                          .pam1 = Table::Param("rank2_resdonate_rate").Float() / 100,
                                          .pam2 = Table::Param("rank3_resdonate_rate").Float() / 100,
                                          .pam3 = Table::Param("res_to_union_point").Int()};
    return std::max<int64_t>(0, UnionDonationAlert::PointsFor(amount, week, rates));
}

/// Takes the donated resources into the alliance. What they earn by the week's steps goes to the member's points of
/// the week and alliance points, and to the alliance's experience; every member hears of the alliance's new stock.
void Donate(const CmdReqUnionCitySourceHelp& req, CmdRspUnionCitySourceHelp& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(req.union_id == alliance->union_id, Result::NotAllowed);
    // Reads entries 1 to 3 of the list and lifts negative ones to 0, so no entry can take
    // resources out of the alliance or offset another. A source of 9, 100, 50, 0 gives 100 mineral
    // and 50 crystal, an amount of 150; entry 0 is not read.
    const auto slot = [&](int i) { return std::max<int64_t>(0, req.source.GetOr(i)); };
    const Cost given{.mineral = slot(1), .crystal = slot(2), .alloy = slot(3)};
    const int64_t amount = given.mineral + given.crystal + given.alloy;
    Require(amount > 0 && amount <= Table::Param("union_donate_ limit").Int(), Result::BadRequest);
    player.Pay(given);
    alliance->mineral += static_cast<uint64_t>(given.mineral);
    alliance->crystal += static_cast<uint64_t>(given.crystal);
    alliance->alloy += static_cast<uint64_t>(given.alloy);
    DBUnionUserData& own = *player.Data().union_user_info;
    // Worked out from the week's total as it was before this donation. The total grows by the
    // points just after and holds points rather than amounts of resource, so swapping the two
    // lines would rate the donation as if it had already counted.
    const int64_t points = DonationPoints(amount, static_cast<int64_t>(own.week_union_help_));
    own.week_union_help_ += static_cast<uint64_t>(points);
    alliance->union_exp += static_cast<uint64_t>(points);
    if (points > 0) {
        own.union_score += static_cast<int>(points);
        if (const Ptr<DBUnionUser> record = alliance->user_list.FindBy(&DBUnionUser::user_id, player.Uin()))
            record->got_union_score += static_cast<int>(points);
        player.Push(CmdNoticeUserUnionInfoChange{.user_union_score = own.union_score});
    }
    World& world = player.GetWorld();
    Store(world, *alliance);
    AnnounceResources(world, *alliance);
    AnnounceScore(world, *alliance);
    rsp.source_change_info = player.Resources();
    rsp.week_union_help_ = own.week_union_help_;
}

void UnionSummaries(const CmdReqGetUnionSimpleInfo& req, CmdRspGetUnionSimpleInfo& rsp, Player& player) {
    // An id is looked for among the world's alliances first and then among the factions. One that
    // matches neither is left out, so the answer can be shorter than the request.
    for (const int id : req.union_id_list) {
        if (const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), id)) {
            rsp.union_simple_info_list.Add(Share(Summary(player.GetWorld(), *alliance)));
        } else if (const Ptr<UnionSimpleInfo> faction = FactionSummary(id)) {
            rsp.union_simple_info_list.Add(faction);
        }
    }
    rsp.trans_id = req.trans_id;
}

void UnionDetails(const CmdReqUnionComplexInfo& req, CmdRspUnionComplexInfo& rsp, Player& player) {
    for (const int id : req.union_id_list) {
        const Ptr<DBUnionData> a = FindAlliance(player.GetWorld(), id);
        if (!a) continue;
        rsp.union_complex_info_list.Add(Share(UnionComplexInfo{.union_id = a->union_id,
                                                               .union_name = a->union_name,
                                                               .union_nick = a->union_nick,
                                                               .union_boss = a->union_boss,
                                                               .user_list = a->user_list,
                                                               .self_desc = a->self_desc,
                                                               .union_score = a->union_score,
                                                               .desc = a->desc,
                                                               .union_icon_info = a->union_icon_info,
                                                               .word = a->word,
                                                               .union_count = a->union_count,
                                                               .union_exp = a->union_exp}));
    }
}

/// List 50: the alliances of a server with their activity, the members' score. List 51: the players of the server
/// without an alliance, to recruit.
void ActivityList(const CmdReqGetUnionList& req, CmdRspGetUnionList& rsp, Player& player) {
    rsp.rank_id = req.rank_id;
    if (req.rank_id == kCandidateList) {
        for (const Player& other : player.GetWorld().Players()) {
            if (other.Base().base_k == req.server_id && AllianceOf(other) <= 0) rsp.union_id_list.Add(other.Uin());
        }
        return;
    }
    if (req.rank_id != kActivityList) return;
    for (const Ptr<DBUnionData>& alliance : Alliances(player.GetWorld())) {
        if (alliance->union_k != req.server_id) continue;
        // Starts at 1, so that an alliance whose members have no score still shows some activity.
        // union_id_list and union_value run in parallel and must grow together. The candidate list
        // above puts player ids into union_id_list and sends no values.
        uint64_t activity = 1;
        for (const Ptr<DBUnionUser>& member : alliance->user_list) activity += member->score;
        rsp.union_id_list.Add(alliance->union_id);
        rsp.union_value.Add(activity);
    }
}

bool Matches(const std::string& text, const std::string& key) {
    // Ignores case and the blanks around the key, and finds it anywhere in the text: a key of "
    // Sta" matches "Constant". A blank key matches nothing, where a plain search would match every
    // name.
    return !Trim(key).empty() && ToLower(text).find(ToLower(Trim(key))) != std::string::npos;
}

void SearchUnion(const CmdReqSearchUnion& req, CmdRspSearchUnion& rsp, Player& player) {
    for (const Ptr<DBUnionData>& alliance : Alliances(player.GetWorld())) {
        if (Matches(alliance->union_name, req.key_word) || Matches(alliance->union_nick, req.key_word)) {
            rsp.union_id_list.Add(alliance->union_id);
        }
    }
    rsp.key_word = req.key_word;
}

void SearchUser(const CmdReqSearchUser& req, CmdRspSearchUser& rsp, Player& player) {
    for (const Player& other : player.GetWorld().Players()) {
        if (other.Uin() != player.Uin() && Matches(other.Base().user_name, req.key_word)) {
            rsp.user_id_list.Add(other.Uin());
        }
    }
}

// Wars between alliances: declared, then preparing, fighting and cooling down for the lengths of the parameters,
// measured from the declaration, then over.

constexpr int kMostWars = 6;
constexpr int kWarOver = 0;

/// The phase a war declared at `begin` is in at `now`: 1 preparing, 2 fighting, 3 cooling down, 0 over.
int WarPhase(uint32_t begin, uint32_t now) {
    // Signed, so that a beginning later than now gives a negative time and still counts as
    // preparing instead of wrapping round to a huge one.
    const int64_t passed = static_cast<int64_t>(now) - begin;
    int64_t end = 0;
    for (const auto [phase, key] :
         {std::pair{1, "declare_war_prepare"}, {2, "declare_war_duration"}, {3, "declare_war_cooldown"}}) {
        // end adds up the lengths, so each phase starts where the one before stops. With lengths
        // of 10, 20 and 30 seconds, second 9 is phase 1, second 10 is phase 2, second 30 is phase
        // 3 and second 60 is over.
        end += Table::Param(key).Int();
        if (passed < end) return phase;
    }
    return kWarOver;
}

/// Brings the alliance's wars to their phases of now; true when any changed. A war that is over leaves the list.
bool AgeWars(DBUnionData& alliance, uint32_t now) {
    bool changed = false;
    // Walks a copy of the list because a finished war is removed from the real one on the way.
    for (const Ptr<FightInfo>& war : List<Ptr<FightInfo>>(alliance.fight_list)) {
        const int phase = WarPhase(war->begin_time, now);
        if (phase == war->type) continue;
        changed = true;
        if (phase == kWarOver) {
            alliance.fight_list.Remove(war);
        } else {
            war->type = phase;
        }
    }
    return changed;
}

/// Every member hears of the alliance's wars whenever one begins, changes phase or ends.
void AnnounceWars(World& world, const DBUnionData& alliance) {
    Store(world, alliance);
    PushToMembers(world, alliance, CmdNoticeUnionFight{.fight_info = alliance.fight_list});
}

// Runs at login and on ticks. The phase is worked out from the time of the declaration, so a war
// can skip phases if nobody in the alliance was active meanwhile; it lands directly in the right
// one or leaves the list.
void AgeWarsOfPlayer(Player& player) {
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), AllianceOf(player));
    if (!alliance || !AgeWars(*alliance, player.Now())) return;
    AnnounceWars(player.GetWorld(), *alliance);
}

void FightList(const CmdReqGetUnionFightList&, CmdRspGetUnionFightList& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    if (AgeWars(*alliance, player.Now())) Store(player.GetWorld(), *alliance);
    rsp.fight_info = alliance->fight_list;
}

/// Both sides hear of a war that begins now, in its preparation.
void StartWar(Player& player, const Ptr<DBUnionData>& alliance, const Ptr<DBUnionData>& enemy) {
    // Each side keeps its own entry that names the other, with the same beginning, so both work
    // out the same phases independently. The mirrored entry also means that the attacked side's
    // list already shows the war, and DeclareWar then refuses it a second declaration.
    alliance->fight_list.Add(Share(FightInfo{.union_id = enemy->union_id, .begin_time = player.Now(), .type = 1}));
    enemy->fight_list.Add(Share(FightInfo{.union_id = alliance->union_id, .begin_time = player.Now(), .type = 1}));
    AnnounceWars(player.GetWorld(), *alliance);
    AnnounceWars(player.GetWorld(), *enemy);
}

/// An officer declares war. Without a building of its own on the map, the alliance pays the forced war's price for
/// the level of the alliance it declares on, from the declaring officer's cash.
void DeclareWar(const CmdAddUnionFight& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(IsOfficer(player, *alliance), Result::NotAllowed);
    World& world = player.GetWorld();
    const Ptr<DBUnionData> enemy = FindAlliance(world, req.union_id);
    Require(enemy && enemy != alliance, Result::NotFound);
    // Finished wars have to leave first, or they would still count towards the limit of six and
    // block a new war against an old enemy.
    AgeWars(*alliance, player.Now());
    Require(!alliance->fight_list.Any([&](const Ptr<FightInfo>& war) { return war->union_id == req.union_id; }),
            Result::AlreadyDone);
    Require(alliance->fight_list.Count() < kMostWars, Result::LimitReached);
    // The price follows the enemy's level, not the declarer's. An alliance with at least one
    // building on its list declares for free.
    if (alliance->union_build_list.Empty()) {
        player.Pay(Cost{.cash = Table::Named("union_c").At(LevelOf(*enemy))["union_forced_war"].Int()});
        player.Push(CmdNoticeCashChange{.cash = player.Cash()});
    }
    AgeWars(*enemy, player.Now());
    StartWar(player, alliance, enemy);
}

void Broadcast(const CmdReqAnnoRecruit& req, CmdRspAnnoRecruit& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(IsOfficer(player, *alliance), Result::NotAllowed);
    // One call per day for the whole alliance, whichever officer makes it. A recruit_time of 0
    // lies far in the past, so the first call passes.
    Require(static_cast<int64_t>(player.Now()) - alliance->recruit_time >= kDay, Result::Busy);
    player.Pay(Cost{.cash = Table::Param("alliance_employ_gec").Int()});
    alliance->recruit_time = static_cast<int>(player.Now());
    Store(player.GetWorld(), *alliance);
    // Reaches every player without an alliance. The bounds on level and power travel inside the
    // notice and are not applied here.
    for (const Player& other : player.GetWorld().Players()) {
        if (AllianceOf(other) > 0) continue;
        other.Push(CmdNoticeRecruit{.level_min = req.level_min,
                                    .level_max = req.level_max,
                                    .power_min = req.power_min,
                                    .power_max = req.power_max,
                                    .info = req.info,
                                    .union_id = alliance->union_id});
    }
    rsp = {.cash = player.Cash(), .recruit_time = alliance->recruit_time};
}

/// Ranks and banishment come back to every member as a member change.
void ChangeRank(const CmdReqUnionChangeLevel& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    const Ptr<DBUnionUser> own = alliance->user_list.FindBy(&DBUnionUser::user_id, player.Uin());
    const Ptr<DBUnionUser> member = alliance->user_list.FindBy(&DBUnionUser::user_id, req.user);
    Require(bool(member), Result::NotFound);
    // An officer can only act on lower ranks and can only give ranks below their own. No one
    // becomes leader this way, since that would need a rank above the leader's; ChangeLeader does
    // it and keeps union_boss in step with the rank.
    Require(own->user_level >= 2 && member->user_level < own->user_level && req.level < own->user_level &&
                req.level >= kMember && req.level != member->user_level,
            Result::NotAllowed);
    member->user_level = req.level;
    Store(player.GetWorld(), *alliance);
    PushToMembers(player.GetWorld(), *alliance, CmdRspUnionMemberChange{.type = kJoinedOrChanged, .user_info = member});
}

void Banish(const CmdReqKickMember& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    const Ptr<DBUnionUser> own = alliance->user_list.FindBy(&DBUnionUser::user_id, player.Uin());
    const Ptr<DBUnionUser> member = alliance->user_list.FindBy(&DBUnionUser::user_id, req.kick_user);
    Require(bool(member), Result::NotFound);
    Require(own->user_level >= kOfficer && member->user_level < own->user_level, Result::NotAllowed);
    World& world = player.GetWorld();
    // Sent while the member is still listed, so the banished player hears of it with the others.
    // Store has to come after the removal, to hand out the shortened list and to leave out the
    // player whose login record is cleared below.
    PushToMembers(world, *alliance, CmdRspUnionMemberChange{.type = kLeft, .user_info = member});
    alliance->user_list.Remove(member);
    Store(world, *alliance);
    if (std::optional<Player> gone = world.FindPlayer(req.kick_user)) {
        gone->Data().union_user_info->union_id = 0;
        gone->Login().union_data = nullptr;
        gone->Push(MakeEnvelope(CmdID::RspQuitUnion, CmdRspQuitUnion{.user_info = member}));
    }
}

void ChangeLeader(const CmdReqChangeLeader& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(alliance->union_boss == player.Uin(), Result::NotAllowed);
    const Ptr<DBUnionUser> heir = alliance->user_list.FindBy(&DBUnionUser::user_id, req.new_leader);
    Require(heir && heir->user_id != player.Uin(), Result::NotFound);
    const Ptr<DBUnionUser> former = alliance->user_list.FindBy(&DBUnionUser::user_id, player.Uin());
    // The leader's rank and union_boss are two records of the same fact, and handlers check one or
    // the other: Disband and Rename look at union_boss, ChangeRank at user_level. The three
    // assignments have to stay together.
    former->user_level = kOfficer;
    heir->user_level = kLeader;
    alliance->union_boss = heir->user_id;
    World& world = player.GetWorld();
    Store(world, *alliance);
    // Both ranks changed: every member hears of the two before the new leader's name, so that the former leader's
    // choices follow at once.
    for (const Ptr<DBUnionUser>& changed : {heir, former})
        PushToMembers(world, *alliance, CmdRspUnionMemberChange{.type = kJoinedOrChanged, .user_info = changed});
    PushToMembers(world, *alliance, CmdRspChangeLeader{.new_leader = heir->user_id}, player.Uin());
    player.Reply(CmdRspChangeLeader{.new_leader = heir->user_id});
}

void Open(const CmdReqOpenUnion& req, CmdRspOpenUnion& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(IsOfficer(player, *alliance), Result::NotAllowed);
    // Join reads these values: 0 admits at once from limit_score up, 1 asks for an application and
    // 2 turns everyone away.
    Require(req.open_flag >= 0 && req.open_flag <= 2 && req.limit_score >= 0, Result::BadRequest);
    alliance->open_flag = req.open_flag;
    alliance->limit_score = req.limit_score;
    Store(player.GetWorld(), *alliance);
    rsp = {.open_flag = req.open_flag, .limit_score = req.limit_score};
}

void ChangeInfo(const CmdReqChangeUnionInfo& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(IsOfficer(player, *alliance), Result::NotAllowed);
    // The type picks the one field that changes and the part of the request that it is taken from.
    // An unknown type is refused before anything is stored or sent.
    switch (req.type) {
    case 3: alliance->self_desc = req.info; break;
    case 4: alliance->union_icon_info = req.icon_info; break;
    case 5: alliance->word = req.param; break;
    case 6: alliance->desc = req.info; break;
    default: Refuse(Result::BadRequest);
    }
    Store(player.GetWorld(), *alliance);
    PushToMembers(player.GetWorld(), *alliance,
                  CmdRspNoticeUnionInfoChange{.type = req.type,
                                              .info = req.info,
                                              .param = req.param,
                                              .change_user = player.Uin(),
                                              .icon_info = req.icon_info});
}

void Disband(const CmdReqCancelUnion&, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(alliance->union_boss == player.Uin(), Result::NotAllowed);
    World& world = player.GetWorld();
    // Every member's link is cut before the alliance goes. The leader who asked is in user_list as
    // well and hears of it through the same push, so there is no separate reply.
    for (const Ptr<DBUnionUser>& member : alliance->user_list) {
        if (std::optional<Player> other = world.FindPlayer(member->user_id)) {
            other->Data().union_user_info->union_id = 0;
            other->Login().union_data = nullptr;
            other->Push(MakeEnvelope(CmdID::RspQuitUnion, CmdRspQuitUnion{.user_info = member}));
        }
    }
    Alliances(world).Remove(alliance);
}

void Mute(const CmdReqRefuseSpeak& req, CmdRspRefuseSpeak& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(IsOfficer(player, *alliance), Result::NotAllowed);
    List<int>& list = req.type == 1 ? alliance->refuse_union : alliance->refuse_member;
    // Works as a switch: Remove tells whether the id was listed, and if it was not, the id is
    // added. Sending the same request twice restores the old state. Type 1 switches the list for
    // alliances, any other type the one for members.
    if (!list.Remove(req.id)) list.Add(req.id);
    Store(player.GetWorld(), *alliance);
    rsp = {.type = req.type, .id = req.id};
}

void DeleteBuilding(const CmdReqDelUnionBuild& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(IsOfficer(player, *alliance) && req.build_pos, Result::NotAllowed);
    const Position& at = *req.build_pos;
    // A building is named by its place alone, and all four coordinates must agree. Buildings
    // without a position are passed over, so the position sent to the map below is set.
    const Ptr<ExBuildingInfo> building = alliance->union_build_list.Find([&](const Ptr<ExBuildingInfo>& b) {
        return b->pos && b->pos->k == at.k && b->pos->s == at.s && b->pos->x == at.x && b->pos->y == at.y;
    });
    Require(bool(building), Result::NotFound);
    alliance->union_build_list.Remove(building);
    Store(player.GetWorld(), *alliance);
    const auto gone = Clone(*building);
    gone->status = 6;
    PushToMembers(player.GetWorld(), *alliance,
                  CmdRspNoticeCityStatusChange{.build_list = {gone}, .source_change_info = ResourcesOf(*alliance)});
    // An owner of 0 takes it off the map.
    PushToMembers(player.GetWorld(), *alliance,
                  CmdRspMapInfo{.union_build_list = {Share(MapUnionBuildNode{.position = building->pos})}});
}

// The store: stock that the alliance holds for its members.

Ptr<DBUnionStoreInfo> StockOf(DBUnionData& alliance, int itemId, bool make) {
    // Finds the stock entry of an item. With make set, a missing entry is added with a count of 0
    // and the result is never null; without it the result may be null, and the caller has to
    // refuse.
    Ptr<DBUnionStoreInfo> record = alliance.store_info.Find(
        [&](const Ptr<DBUnionStoreInfo>& r) { return r->item_info && r->item_info->item_id == itemId; });
    if (!record && make) {
        record = alliance.store_info.Add(
            Share(DBUnionStoreInfo{.item_info = Share(DBItemInfo{.item_id = itemId, .item_num = 0})}));
    }
    return record;
}

// Stores the alliance and tells all members, the acting player included, how one entry now stands.
// The kind says what happened: 1 a restock, 2 a purchase, 3 a wish added or withdrawn.
void AnnounceStock(Player& player, DBUnionData& alliance, const Ptr<DBUnionStoreInfo>& record, int kind) {
    Store(player.GetWorld(), alliance);
    PushToMembers(player.GetWorld(), alliance,
                  CmdRspUnionItemChange{.store_info = Clone(*record), .type = kind, .user = player.Uin()});
}

void Wish(const CmdReqMarkUnionItem& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    const Ptr<DBUnionStoreInfo> record = StockOf(*alliance, req.item_id, false);
    Require(bool(record), Result::NotFound);
    // A second wish for the same item takes the first one back.
    if (!record->request_uin_list.Remove(player.Uin())) record->request_uin_list.Add(player.Uin());
    AnnounceStock(player, *alliance, record, 3);
}

void BuyFromStore(const CmdReqBuyUnionItem& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    const Ptr<DBUnionStoreInfo> record = StockOf(*alliance, req.item_id, false);
    // The amount has to be positive before it is compared with the stock, since a negative one
    // would pass the comparison and then raise the stock.
    Require(req.item_num > 0 && record && record->item_info->item_num >= req.item_num, Result::NotEnoughItems);
    record->item_info->item_num -= req.item_num;
    record->request_uin_list.Remove(player.Uin());
    player.AddItem(req.item_id, req.item_num);
    // Taking the entry out and adding it again moves it to the end of the list, and an emptied one
    // stays out. From a stock of 5, buying 2 leaves an entry of 3 at the end, while buying 5
    // leaves none. The notice still carries the entry, with a count of 0, so clients learn that it
    // is sold out.
    alliance->store_info.Remove(record);
    if (record->item_info->item_num > 0) alliance->store_info.Add(record);
    player.GetWorld()
        .Saved()
        .Records<UnionStoreHistory>(fmt::format("alliance.store.{}", alliance->union_id))
        .Add(Share(UnionStoreHistory{
            .user_id = player.Uin(), .item_id = req.item_id, .item_num = req.item_num, .buy_time = player.Now()}));
    AnnounceStock(player, *alliance, record, 2);
}

void Restock(const CmdReqUpUnionItem& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(req.item_num > 0, Result::BadRequest);
    // The items leave the player before a stock entry is looked up or made, so the alliance is
    // credited only with what was really handed over.
    player.TakeItem(req.item_id, req.item_num);
    const Ptr<DBUnionStoreInfo> record = StockOf(*alliance, req.item_id, true);
    record->item_info->item_num += req.item_num;
    AnnounceStock(player, *alliance, record, 1);
}

void StoreHistory(const CmdReqGetUnionstoreHistory& req, CmdRspGetUnionstoreHistory& rsp, Player& player) {
    rsp.union_id = req.union_id;
    // The key has to match the one that BuyFromStore adds its purchases under.
    rsp.hitory_list =
        player.GetWorld().Saved().Records<UnionStoreHistory>(fmt::format("alliance.store.{}", req.union_id));
}

// The workshop: ships and items built for the alliance, taken for personal alliance score.

DBUnionWorkShop& WorkShopOf(DBUnionData& alliance) { return alliance.union_work_shop.Ensure(); }

/// Builds of the workshop that are done by now put their batch into the stock, up to a ship's most, and leave; every
/// member hears of each.
void FinishWorkShopBuilds(World& world, DBUnionData& alliance, uint32_t now) {
    if (!alliance.union_work_shop) return;
    DBUnionWorkShop& shop = *alliance.union_work_shop;
    // A copy is walked, because each finished build leaves the real list.
    for (const Ptr<UnionShipBuild>& build : List<Ptr<UnionShipBuild>>(shop.ship_build_list)) {
        // A build is done in the very second of its end_time. Builds with another status than 0
        // are left waiting.
        if (build->status != 0 || build->end_time > now) continue;
        const Row& row = Table::Named("unionship_c").At(build->id);
        Ptr<UnionShipInfo> stock = shop.ship_list.FindBy(&UnionShipInfo::id, build->id);
        if (!stock) stock = shop.ship_list.Add(Share(UnionShipInfo{.id = build->id}));
        stock->num += row["us_buildcount"].Int();
        // A limit of 0 or below means none. With 8 ships in stock, a batch of 5 and a limit of 10,
        // the stock ends at 10 and the other 3 are lost.
        if (row["us_max"].Int() > 0) stock->num = std::min(stock->num, row["us_max"].Int());
        shop.ship_build_list.Remove(build);
        Store(world, alliance);
        PushToMembers(world, alliance,
                      CmdNoticeUnionShipChange{.ship_list = Clone(*stock), .ship_build_list = shop.ship_build_list});
    }
    // Unlike ships, items have a single build slot; an id of 0 marks it as empty.
    const Ptr<UnionItemBuild>& items = shop.item_build_info;
    if (!items || items->id <= 0 || items->status != 0 || items->end_time > now) return;
    const auto done = [&](const Ptr<UnionIteminfo>& entry) { return entry->item_info->item_id == items->id; };
    Ptr<UnionIteminfo> stock = shop.item_list.Find(done);
    if (!stock) stock = shop.item_list.Add(Share(UnionIteminfo{.item_info = Share(DBItemInfo{.item_id = items->id})}));
    stock->item_info->item_num += Table::Named("unionitem_c").At(items->id)["ui_buildcount"].Int();
    // items refers to this very pointer, so everything read through it has to come before this
    // assignment. The empty record frees the slot, and the notice below shows it so.
    shop.item_build_info = Share(UnionItemBuild{});
    Store(world, alliance);
    PushToMembers(world, alliance,
                  CmdNoticeUnionItemChange{.item_list = Clone(*stock), .item_build_info = shop.item_build_info});
}

void FinishWorkShopBuildsOfPlayer(Player& player) {
    if (const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), AllianceOf(player)))
        FinishWorkShopBuilds(player.GetWorld(), *alliance, player.Now());
}

void GetWorkShop(const CmdReqGetUnionWorkShop& req, CmdRspGetUnionWorkShop& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(req.union_id == alliance->union_id, Result::NotAllowed);
    // Builds that ended since the last tick are settled first, so the answer does not show them as
    // still running.
    FinishWorkShopBuilds(player.GetWorld(), *alliance, player.Now());
    rsp.db_union_work_shop = Clone(WorkShopOf(*alliance));
}

/// The alliance's resource that the workshop builds with: crystal when the parameter names it, else mineral.
uint64_t& BuildResource(DBUnionData& alliance) {
    constexpr int kAllianceCrystal = 256;
    const std::string kinds = Table::Param("union_donate_resource").Text();
    // atoi reads only the leading number of the text, so "256" and "256,10" both choose crystal. A
    // text that does not begin with a number gives 0 and so falls to mineral.
    return std::atoi(kinds.c_str()) == kAllianceCrystal ? alliance.crystal : alliance.mineral;
}

/// Ships built at once for the buyer's cash and the alliance's build resource go into the workshop's stock; the
/// stock notice with the flag of a quick build is what tells the buyer how many came.
void QuickBuild(Player& player, DBUnionData& alliance, const Row& row, const CmdReqBuyUnionShip& req) {
    Require(IsOfficer(player, alliance) && LevelOf(alliance) >= row["us_unionlevel"].Int(), Result::NotAllowed);
    // The client names the price it showed, and it has to equal the table's: at 40 for each ship,
    // 3 ships must come with 120. A mismatch is refused instead of charging another amount than
    // the player agreed to.
    Require(req.cash == row["us_gec"].Int() * req.num, Result::BadRequest);
    const uint64_t resource = static_cast<uint64_t>(row["us_buildcost"].Int()) * static_cast<uint64_t>(req.num);
    uint64_t& held = BuildResource(alliance);
    // held refers to the alliance's own stock and is unsigned. Without this check the subtraction
    // below would wrap round to an enormous amount.
    Require(held >= resource, Result::NotEnoughResources);
    player.Pay(Cost{.cash = req.cash});
    held -= resource;
    DBUnionWorkShop& shop = WorkShopOf(alliance);
    Ptr<UnionShipInfo> stock = shop.ship_list.FindBy(&UnionShipInfo::id, req.id);
    if (!stock) stock = shop.ship_list.Add(Share(UnionShipInfo{.id = req.id}));
    stock->num += req.num;
    World& world = player.GetWorld();
    Store(world, alliance);
    PushToMembers(
        world, alliance,
        CmdNoticeUnionShipChange{
            .ship_list = Clone(*stock), .ship_build_list = shop.ship_build_list, .flag = 1, .buy_uin = player.Uin()});
    AnnounceResources(world, alliance);
}

void BuyShips(const CmdReqBuyUnionShip& req, CmdRspBuyUnionShip& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    const Row& row = Table::Named("unionship_c").At(req.id);
    Require(req.num > 0, Result::BadRequest);
    DBUnionWorkShop& shop = WorkShopOf(*alliance);
    // The cash in the request chooses the way: 0 takes finished ships from the stock for the
    // buyer's personal alliance score, anything else builds them at once through QuickBuild.
    if (req.cash == 0) {
        const Ptr<UnionShipInfo> stock = shop.ship_list.FindBy(&UnionShipInfo::id, req.id);
        Require(stock && stock->num >= req.num, Result::NotEnoughItems);
        DBUnionUserData& own = *player.Data().union_user_info;
        const int price = row["us_unionprice"].Int() * req.num;
        Require(own.union_score >= price, Result::NotEnoughResources);
        own.union_score -= price;
        player.Push(CmdNoticeUserUnionInfoChange{.user_union_score = own.union_score});
        stock->num -= req.num;
        // An emptied entry leaves the list, but the pointer keeps it alive, so the notice can
        // still report a count of 0.
        if (stock->num == 0) shop.ship_list.Remove(stock);
        Store(player.GetWorld(), *alliance);
        PushToMembers(player.GetWorld(), *alliance,
                      CmdNoticeUnionShipChange{.ship_list = Share(UnionShipInfo{.id = req.id, .num = stock->num}),
                                               .ship_build_list = shop.ship_build_list});
    } else {
        QuickBuild(player, *alliance, row, req);
    }
    rsp = {.award_info = Share(AwardInfo{.type = AwardType::AWARD_UNION_SHIP, .id = req.id, .param = req.num}),
           .cash = player.Cash()};
}

void ExchangeItems(const CmdReqExchangeUnionItem& req, CmdRspExchangeUnionItem& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(req.num > 0 && req.cash == 0, Result::BadRequest);
    DBUnionWorkShop& shop = WorkShopOf(*alliance);
    // The stock is kept by the workshop's own item ids, while the request names the item that the
    // player receives. If stock entry 12 has a ui_itemid of 300, it serves a request for 300. The
    // price is then looked up under the received item's id.
    const Ptr<UnionIteminfo> stock = shop.item_list.Find([&](const Ptr<UnionIteminfo>& item) {
        return Table::Named("unionitem_c").At(item->item_info->item_id)["ui_itemid"].Int() == req.id;
    });
    Require(stock && stock->item_info->item_num >= req.num, Result::NotEnoughItems);
    DBUnionUserData& own = *player.Data().union_user_info;
    const int price = Table::Named("items_c").At(req.id)["item_uprice"].Int() * req.num;
    Require(own.union_score >= price, Result::NotEnoughResources);
    own.union_score -= price;
    player.Push(CmdNoticeUserUnionInfoChange{.user_union_score = own.union_score});
    stock->item_info->item_num -= req.num;
    // Taken before an emptied entry is removed, so the members' notice carries the new count even
    // when it is 0.
    const auto changed = Clone(*stock);
    if (stock->item_info->item_num == 0) shop.item_list.Remove(stock);
    Store(player.GetWorld(), *alliance);
    PushToMembers(player.GetWorld(), *alliance, CmdNoticeUnionItemChange{.item_list = changed});
    rsp = {.award_info = Share(AwardInfo{.type = AwardType::AWARD_ITEM, .id = req.id, .param = req.num}),
           .cash = player.Cash()};
    player.AddItem(req.id, req.num);
}

void StopWorkShop(const CmdReqStopWorkShop& req, CmdRspStopWorkShop& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(IsOfficer(player, *alliance), Result::NotAllowed);
    WorkShopOf(*alliance).stop_flag = req.stop_flag;
    Store(player.GetWorld(), *alliance);
    rsp.stop_flag = req.stop_flag;
}

// Legions, and the alliance missions that legions work on.

constexpr int kMostMissions = 3;

// The list lives in a sub-record that Ensure provides, so callers can use it on an alliance that
// never had a legion. MissionsOf does the same for missions.
List<Ptr<UnionGroupInfo>>& LegionsOf(DBUnionData& alliance) {
    return alliance.union_group_info.Ensure().union_group_list;
}
List<Ptr<UnionMissionInfo>>& MissionsOf(DBUnionData& alliance) {
    return alliance.db_union_mission.Ensure().union_mission_info;
}

Ptr<UnionGroupInfo> LegionOfPlayer(DBUnionData& alliance, int uin) {
    return LegionsOf(alliance).Find([&](const Ptr<UnionGroupInfo>& legion) { return legion->user_list.Contains(uin); });
}

// The refusing lookup: a legion that has been disbanded in the meantime ends the request with
// NotFound, and callers need no null check.
Ptr<UnionGroupInfo> Legion(DBUnionData& alliance, int inst) {
    const Ptr<UnionGroupInfo> legion = LegionsOf(alliance).FindBy(&UnionGroupInfo::inst_id, inst);
    Require(bool(legion), Result::NotFound);
    return legion;
}

const Row& MissionType(const UnionMissionInfo& mission) {
    // Two steps: the mission's own row names its kind, and the kind's row holds the numbers of
    // players, the running time and the awards. Missions of one kind share them.
    return Table::Named("missiontype_c").At(Table::Named("alliancemission_c").At(mission.id)["am_type"].Int());
}

/// Every member learns the legion as it now stands; `reply` is the asker's answer, of that kind.
template <class Reply>
void AnnounceLegion(Player& player, DBUnionData& alliance, const Ptr<UnionGroupInfo>& legion) {
    Store(player.GetWorld(), alliance);
    // The asker and the other members receive the same record, once as the answer and once as a
    // push with type 1. The asker is left out of the push. Reply appears in no parameter, so each
    // call has to name it.
    const auto record = Clone(*legion);
    player.Reply(Reply{.union_group_info = record});
    PushToMembers(player.GetWorld(), alliance, CmdRspCreateUnionGroup{.union_group_info = record, .type = 1},
                  player.Uin());
}

void PushMission(Player& player, DBUnionData& alliance, const Ptr<UnionMissionInfo>& mission) {
    Store(player.GetWorld(), alliance);
    PushToMembers(player.GetWorld(), alliance, CmdNoticeUnionMissionUpdate{.union_mission_info = Clone(*mission)});
}

// Signs the player up for a mission and counts it: with mission_num at 3, a further one is
// refused. The player's own notice shows the mission with status 1, the state that FinishMissions
// later turns into 3.
void JoinMission(Player& player, const UnionMissionInfo& mission) {
    DBUnionUserData& own = *player.Data().union_user_info;
    Require(own.mission_num < kMostMissions, Result::LimitReached);
    ++own.mission_num;
    own.per_mission_info = Share(UnionPerMissionInfo{.inst_id = mission.inst_id, .id = mission.id, .status = 1});
    player.Push(
        CmdNoticePerUnionMissionChange{.mission_num = own.mission_num, .per_mission_info = own.per_mission_info});
}

void CreateLegion(const CmdReqCreateUnionGroup& req, CmdRspCreateUnionGroup& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(!LegionOfPlayer(*alliance, player.Uin()), Result::AlreadyDone);
    const auto legion =
        Share(UnionGroupInfo{.inst_id = static_cast<int>(++player.GetWorld().Saved().Number("alliance.legion-id")),
                             .create_user = player.Uin(),
                             .group_name = req.group_name,
                             .user_list = {player.Uin()},
                             .union_notice = req.gruop_notice,
                             .mission_inst_id = req.mission_inst_id});
    // There are two sorts of legion. One made for a mission may be founded by any member but needs
    // a mission that no other legion holds, and it takes that mission to status 1. One without a
    // mission needs an officer and a name, and may get a position.
    if (req.mission_inst_id != 0) {
        const Ptr<UnionMissionInfo> mission =
            MissionsOf(*alliance).FindBy(&UnionMissionInfo::inst_id, req.mission_inst_id);
        Require(mission && mission->group_inst_id == 0, Result::NotAllowed);
        JoinMission(player, *mission);
        mission->group_inst_id = legion->inst_id;
        mission->status = 1;
        mission->begin_time = player.Now();
        PushMission(player, *alliance, mission);
    } else {
        Require(IsOfficer(player, *alliance) && !Trim(req.group_name).empty(), Result::NotAllowed);
        if (req.pos) legion->pos_list = {req.pos};
    }
    LegionsOf(*alliance).Add(legion);
    Store(player.GetWorld(), *alliance);
    PushToMembers(player.GetWorld(), *alliance, CmdRspCreateUnionGroup{.union_group_info = legion, .type = 1},
                  player.Uin());
    rsp = {.union_group_info = Clone(*legion), .type = 0};
}

void ChangeLegion(const CmdReqChangeUnionGroup& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    const Ptr<UnionGroupInfo> legion = Legion(*alliance, req.inst_id);
    Require(legion->create_user == player.Uin(), Result::NotAllowed);
    // An empty text means no change, so a name or notice can be replaced here but not cleared.
    if (!req.group_name.empty()) legion->group_name = req.group_name;
    if (!req.gruop_notice.empty()) legion->union_notice = req.gruop_notice;
    if (req.kick_user != 0) {
        // The leader cannot be removed this way; that would leave a legion whose create_user is
        // not in it. LeaveLegion handles the leader's departure.
        Require(req.kick_user != player.Uin() && legion->user_list.Remove(req.kick_user), Result::NotFound);
    }
    if (req.change_pos && req.change_pos->new_pos) {
        const Position& to = *req.change_pos->new_pos;
        legion->pos_list.Clear();
        // A position with all four coordinates at 0 only clears the old one. Otherwise the new
        // place becomes the single entry.
        if (to.k != 0 || to.s != 0 || to.x != 0 || to.y != 0) legion->pos_list.Add(req.change_pos->new_pos);
    }
    Store(player.GetWorld(), *alliance);
    PushToMembers(player.GetWorld(), *alliance, CmdRspCreateUnionGroup{.union_group_info = Clone(*legion), .type = 1});
}

void JoinLegion(const CmdReqAddUnionGroup& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    Require(!LegionOfPlayer(*alliance, player.Uin()), Result::AlreadyDone);
    const Ptr<UnionGroupInfo> legion = Legion(*alliance, req.inst_id);
    int capacity = Table::Param("union_army_max_pop").Int();
    if (legion->mission_inst_id != 0) {
        const Ptr<UnionMissionInfo> mission =
            MissionsOf(*alliance).FindBy(&UnionMissionInfo::inst_id, legion->mission_inst_id);
        // Joining is possible while the mission still gathers players; from status 2 on it is
        // running and the shares of its points depend on who is in.
        Require(mission && mission->status < 2, Result::NotAllowed);
        capacity = MissionType(*mission)["mt_maxplayer"].Int();
        JoinMission(player, *mission);
    }
    // JoinMission has already changed the player's record when a full legion is refused here. That
    // relies on the world's rule that a request happens whole or not at all.
    Require(legion->user_list.Count() < capacity, Result::LimitReached);
    legion->user_list.Add(player.Uin());
    AnnounceLegion<CmdRspAddUnionGroup>(player, *alliance, legion);
}

void LeaveLegion(const CmdReqExitUnionGroup& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    const Ptr<UnionGroupInfo> legion = Legion(*alliance, req.inst_id);
    Require(legion->user_list.Contains(player.Uin()), Result::NotAllowed);
    if (legion->mission_inst_id != 0) {
        const Ptr<UnionMissionInfo> mission =
            MissionsOf(*alliance).FindBy(&UnionMissionInfo::inst_id, legion->mission_inst_id);
        // Nobody leaves a running mission, the leader included. A legion whose mission can no
        // longer be found may be left freely.
        Require(!mission || mission->status != 2, Result::Busy);
    }
    if (legion->create_user == player.Uin()) {
        // The leader's leaving disbands it, and frees its mission.
        if (const Ptr<UnionMissionInfo> mission =
                MissionsOf(*alliance).FindBy(&UnionMissionInfo::inst_id, legion->mission_inst_id)) {
            mission->group_inst_id = 0;
            mission->status = 0;
            PushMission(player, *alliance, mission);
        }
        LegionsOf(*alliance).Remove(legion);
        // A create_user of 0 in the announced record tells the clients that the legion is gone;
        // FinishMissions signals it the same way.
        legion->create_user = 0;
    } else {
        legion->user_list.Remove(player.Uin());
    }
    AnnounceLegion<CmdRspExitUnionGroup>(player, *alliance, legion);
}

void StartMission(const CmdReqStartUnionMission& req, CmdRspStartUnionMission& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    const Ptr<UnionGroupInfo> legion = Legion(*alliance, req.inst_id);
    const Ptr<UnionMissionInfo> mission =
        MissionsOf(*alliance).FindBy(&UnionMissionInfo::inst_id, legion->mission_inst_id);
    // Any member of the legion may start it, not just its founder. Status 1 means that a legion
    // has taken the mission, so neither an open nor a running one passes.
    Require(mission && legion->user_list.Contains(player.Uin()) && mission->status == 1, Result::NotAllowed);
    Require(legion->user_list.Count() >= MissionType(*mission)["mt_minplayer"].Int(), Result::NotReady);
    mission->status = 2;
    // Replaces the time at which the legion was formed. FinishMissions measures the running time
    // from here.
    mission->begin_time = player.Now();
    PushMission(player, *alliance, mission);
    rsp.inst_id = req.inst_id;
}

void ShareMission(const CmdReqShareUnionMission& req, CmdRspShareUnionMission& rsp, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    const Ptr<UnionGroupInfo> legion = Legion(*alliance, req.inst_id);
    const Ptr<UnionMissionInfo> mission =
        MissionsOf(*alliance).FindBy(&UnionMissionInfo::inst_id, legion->mission_inst_id);
    // Only the founder can share, and only once, since the flag is never taken back here.
    Require(mission && legion->create_user == player.Uin() && mission->share_flag == 0, Result::NotAllowed);
    mission->share_flag = 1;
    PushMission(player, *alliance, mission);
    rsp.inst_id = req.inst_id;
}

/// A member's open requests for help, as the job rules keep them.
/// A finished mission's resource for the alliance: the kind's amount, raised by the alliance's level as the mission's
/// window shows it, in single precision.
void YieldToAlliance(DBUnionData& alliance, const Row& type) {
    const auto percent = static_cast<float>(Table::Param("union_level_ addition").Int());
    const auto amount = static_cast<float>(type["mt_unionres"].Int());
    const float bonus = (percent / 100.0f * static_cast<float>(LevelOf(alliance)) + 1.0f) * amount - amount;
    // The plain amount stays a whole number and only the bonus goes through float, cut down to a
    // whole number. At 25 percent, level 2 and an amount of 101, the bonus is (0.5 + 1) * 101 -
    // 101 = 50.5, so 50 is added and the yield is 151.
    const auto yield = static_cast<uint64_t>(type["mt_unionres"].Int()) + static_cast<uint64_t>(std::trunc(bonus));
    switch (type["mt_res"].Int()) {
    case 2: alliance.mineral += yield; break;
    case 3: alliance.crystal += yield; break;
    default: break;
    }
}

/// A mission kind that also puts an item of the workshop into the alliance's stock.
constexpr int kPutsItemAway = 1;

/// The workshop item that a finished mission of that kind puts into the stock; `changed` keeps the stock entries as
/// they now stand, one for each item.
void PutAway(DBUnionData& alliance, const Row& type, List<Ptr<UnionIteminfo>>& changed) {
    const int item = type["mt_evtparam0"].Int();
    const int count = type["mt_evtparam1"].Int();
    if (item <= 0 || count <= 0) return;
    List<Ptr<UnionIteminfo>>& stock = WorkShopOf(alliance).item_list;
    const auto same = [&](const Ptr<UnionIteminfo>& entry) { return entry->item_info->item_id == item; };
    Ptr<UnionIteminfo> held = stock.Find(same);
    if (!held) held = stock.Add(Share(UnionIteminfo{.item_info = Share(DBItemInfo{.item_id = item})}));
    held->item_info->item_num += count;
    // Several missions may finish in one pass and bring the same item. The older picture is
    // dropped, so the notice carries only the last count: from a stock of 1, two missions with 2
    // each leave a single entry of 5.
    changed.RemoveAll(same);
    changed.Add(Clone(*held));
}

/// Once a running mission's time is up it is done: each member of its legion earns an even share of its points and
/// the awards of its kind, the alliance its resource and any workshop item of its kind, the legion breaks up, and the
/// mission is offered again under a new instance.
void FinishMissions(Player& player) {
    World& world = player.GetWorld();
    const Ptr<DBUnionData> alliance = FindAlliance(world, AllianceOf(player));
    if (!alliance) return;
    List<Ptr<UnionMissionInfo>>& missions = MissionsOf(*alliance);
    bool changed = false;
    List<Ptr<UnionIteminfo>> putAway;
    // Goes by index because a finished mission's slot is filled with its successor. One member's
    // tick settles the missions of the whole alliance, for members who are not connected as well.
    for (int i = 0; i < missions.Count(); ++i) {
        const Ptr<UnionMissionInfo> mission = missions[i];
        const Row& type = MissionType(*mission);
        if (mission->status != 2 || player.Now() < mission->begin_time + type["mt_continue"].Long()) continue;
        const int64_t points = Table::Named("alliancemission_c").At(mission->id)["am_param0"].Long();
        const Ptr<UnionGroupInfo> legion =
            LegionsOf(*alliance).FindBy(&UnionGroupInfo::inst_id, mission->group_inst_id);
        const List<int> members = legion ? legion->user_list : List<int>{};
        // Whole-number division: 100 points among 3 members give 33 each, and the last point goes
        // to nobody. Without members the share is 0, which also avoids dividing by zero.
        const int64_t share = members.Empty() ? 0 : points / members.Count();
        for (const int uin : members) {
            std::optional<Player> member = world.FindPlayer(uin);
            // A member who cannot be found gets nothing, but the share was already worked out with
            // them counted.
            if (!member) continue;
            const Awards awards =
                member->Grant(MakeAwards(type["mt_droptype"], type["mt_dropid"], type["mt_dropcount"]));
            DBUnionUserData& own = *member->Data().union_user_info;
            own.per_mission_info = Share(UnionPerMissionInfo{
                .inst_id = mission->inst_id, .id = mission->id, .status = 3, .point = static_cast<uint64_t>(share)});
            member->Push(CmdNoticePerUnionMissionChange{.mission_num = own.mission_num,
                                                        .per_mission_info = own.per_mission_info});
            member->Push(CmdNoticeUnionScoreChange{
                .mission_id = mission->id, .add_score = static_cast<int>(share), .award_list = awards});
        }
        YieldToAlliance(*alliance, type);
        if (type["mt_event"].Int() == kPutsItemAway) PutAway(*alliance, type, putAway);
        if (legion) {
            LegionsOf(*alliance).Remove(legion);
            legion->create_user = 0;
            PushToMembers(world, *alliance, CmdRspCreateUnionGroup{.union_group_info = Clone(*legion), .type = 1});
        }
        int next = 0;
        // The finished mission is still in the list and counts for the maximum, so its number is
        // never given again. With instances 4, 5 and 6, the successor of 5 becomes 7.
        for (const Ptr<UnionMissionInfo>& other : missions) next = std::max(next, other->inst_id);
        missions[i] = Share(UnionMissionInfo{.inst_id = next + 1, .id = mission->id});
        changed = true;
    }
    if (!changed) return;
    // Stored and announced once after the loop, however many missions ended, so that the members
    // see the final state.
    Store(world, *alliance);
    AnnounceResources(world, *alliance);
    if (!putAway.Empty()) PushToMembers(world, *alliance, CmdNoticeUnionItemListChange{.item_list = putAway});
    PushToMembers(world, *alliance,
                  CmdNoticeUnionMissionChange{
                      .union_mission_info = missions.Map([](const Ptr<UnionMissionInfo>& it) { return Clone(*it); })});
}

List<Ptr<UnionHelpInfo>>& HelpRequestsOf(const Player& member) {
    return member.Saved().Records<UnionHelpInfo>("jobs.help");
}

/// Each help takes this long off the job.
constexpr int kSecondsSavedByHelp = 60;

void Help(const CmdReqUnionSpeed& req, Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    World& world = player.GetWorld();
    List<Ptr<UnionSpeedChangeInfo>> changes;
    for (const Ptr<CSUnionSpeedInfo>& entry : req.union_help_inst_list) {
        std::optional<Player> asker = world.FindPlayer(entry->uin);
        // Entries that do not qualify are skipped rather than refused, so one stale entry does not
        // spoil a request to help everybody. Helping oneself and helping players of other
        // alliances fall out here.
        if (!asker || asker->Uin() == player.Uin() || AllianceOf(*asker) != alliance->union_id) continue;
        const Ptr<UnionHelpInfo> help = HelpRequestsOf(*asker).FindBy(&UnionHelpInfo::inst, entry->help_inst);
        // Each member helps a request once, up to its max_num helpers.
        if (!help || help->uin_list.Contains(player.Uin()) || help->uin_list.Count() >= help->max_num) continue;
        help->uin_list.Add(player.Uin());
        // The request's param holds the number of the job it belongs to. If that job is no longer
        // there, the help still counts for the helper, but there is nothing to speed up.
        if (const auto job =
                asker->Data().progress_info->progress_info.FindBy(&ProgressInfo::progress_inst, help->param)) {
            asker->SpeedUp(job, kSecondsSavedByHelp);
            asker->Push(CmdRspProgressChange{.progress_list = {job}});
        }
        changes.Add(Share(UnionSpeedChangeInfo{.helpInfo = help, .type = 1}));
    }
    Require(!changes.Empty(), Result::NotFound);
    DBUnionUserData& own = *player.Data().union_user_info;
    // One point for each request that was really helped, not for each entry sent.
    own.help_union_score += changes.Count();
    PushToMembers(world, *alliance, CmdRspUnionSpeedListChange{.change_info_list = changes});
}

/// The alliance record of the login reply is the world's, as it stands now, with every member's open requests.
void RefreshOnLogin(Player& player) {
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), AllianceOf(player));
    // Catches a player whose alliance is gone or no longer lists them. Their side of the
    // membership is cleared, so the login reply shows no alliance and the handlers treat them as
    // free to join.
    if (!alliance || !alliance->user_list.Any([&](const Ptr<DBUnionUser>& m) { return m->user_id == player.Uin(); })) {
        player.Data().union_user_info->union_id = 0;
        player.Login().union_data = nullptr;
        return;
    }
    player.Login().union_data = Clone(*alliance);
    // The requests are kept with the members who made them and are gathered for each login. Later
    // calls to Store replace this record with one made from the alliance alone. Requests past
    // their end_time are left out.
    List<Ptr<UnionHelpInfo>>& open = player.Login().union_data->help_list;
    for (const Ptr<DBUnionUser>& member : alliance->user_list) {
        if (std::optional<Player> other = player.GetWorld().FindPlayer(member->user_id)) {
            for (const Ptr<UnionHelpInfo>& help : HelpRequestsOf(*other)) {
                if (help->end_time > player.Now()) open.Add(help);
            }
        }
    }
}

} // namespace

int NextAllianceId(World& world) {
    return kFirstAllianceId + static_cast<int>(world.Saved().Number("alliance.founded")++);
}

Ptr<DBUnionData> OwnAlliance(const Player& player) { return Own(player); }

void AdmitToAlliance(World& world, DBUnionData& alliance, Player& newcomer, int rank) {
    Admit(world, alliance, newcomer, rank);
}

void StoreAlliance(World& world, const DBUnionData& alliance) { Store(world, alliance); }

void BeginAllianceWar(Player& player, const Ptr<DBUnionData>& alliance, const Ptr<DBUnionData>& enemy) {
    StartWar(player, alliance, enemy);
}

List<Ptr<UnionGroupInfo>>& AllianceLegions(DBUnionData& alliance) { return LegionsOf(alliance); }

List<Ptr<UnionHelpInfo>>& HelpRequestsOfMember(const Player& member) { return HelpRequestsOf(member); }

List<Ptr<UnionLog>>& AllianceLog(World& world, int alliance) { return LogOf(world, alliance); }

// The one list that every lookup here goes through. It belongs to the saved state, so changes made
// through the reference are changes to the world.
List<Ptr<DBUnionData>>& Alliances(World& world) { return world.Saved().Records<DBUnionData>("alliance.all"); }

Ptr<DBUnionData> FoundAlliance(World& world, DBUnionData alliance, Player& leader) {
    // The caller's id is overwritten, so alliances founded by other rules draw from the same
    // sequence as those of Create. There is no price, no check of the names and no first-alliance
    // reward on this way; callers see to those.
    alliance.union_id = NextAllianceId(world);
    const Ptr<DBUnionData> founded = Alliances(world).Add(Share(std::move(alliance)));
    Admit(world, *founded, leader, kLeader);
    founded->union_boss = leader.Uin();
    // Admit has stored the alliance before union_boss was set, so the login record needs this
    // second pass to show the right leader.
    Store(world, *founded);
    return founded;
}

int AllianceNameOwner(World& world, const std::string& name, int kind) {
    for (const Ptr<DBUnionData>& alliance : Alliances(world)) {
        const std::string& taken = kind == 1 ? alliance->union_name : alliance->union_nick;
        // Names that differ only in case or in blanks around them count as the same: " Nova " is
        // taken once "nova" exists. The result is the holder's id, so that Rename can recognise
        // its own alliance, and 0 means free.
        if (ToLower(Trim(taken)) == ToLower(Trim(name))) return alliance->union_id;
    }
    return 0;
}

UserSimpleInfo PlayerSummary(const Player& player) {
    const DBBaseInfo& base = player.Base();
    UserSimpleInfo summary{.uin = player.Uin(),
                           .name = base.user_name,
                           .score = base.score,
                           .union_id = AllianceOf(player),
                           .server = base.base_k,
                           .user_pic = base.user_pic,
                           .last_login_time = base.last_login_time,
                           .user_level = base.level,
                           .month_flag =
                               (HasCard(player, kMonthCard) ? 1 : 0) | (HasCard(player, kPlatinumCard) ? 2 : 0),
                           .year_flag = HasCard(player, kLifetimeCard) ? 1 : 0};
    if (const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), summary.union_id)) {
        if (const Ptr<DBUnionUser> member = alliance->user_list.FindBy(&DBUnionUser::user_id, player.Uin())) {
            // Kills and rank come from the alliance's record of the member and keep their defaults
            // for a player without one. The month flag above adds 1 for the month card and 2 for
            // the platinum card, so both give 3.
            summary.kill = member->kill_num;
            summary.rank = member->user_level;
        }
    }
    return summary;
}

namespace {

/// Titles of the alliance log's fights: an attack by the alliance's side, and one against it.
constexpr int kLogWeAttacked = 101;
constexpr int kLogWeWereAttacked = 102;

// What this side destroyed is worked out from the other side's losses. What is left is capped at
// what was brought: an enemy who brought 100 and has 30 left lost 70, and one who has 120 left
// lost 0 instead of a negative amount.
Ptr<UnionLogUser> LogUserOf(World& world, const FightSide& side, const FightSide& other) {
    const Player& commander = *side.commander;
    const Ptr<DBUnionData> alliance = FindAlliance(world, AllianceOf(commander));
    return Share(UnionLogUser{.id = commander.Uin(),
                              .union_nick = alliance ? alliance->union_nick : std::string(),
                              .user_name = commander.Base().user_name,
                              .union_id = alliance ? alliance->union_id : 0,
                              .total_fight_power = side.brought,
                              .left_fight_power = std::min(side.left, side.brought),
                              .destory_fight_power = other.brought - std::min(other.left, other.brought)});
}

/// The other side in a log title: its alliance, or the commander when they have none.
std::string SideName(World& world, const Player& commander) {
    const Ptr<DBUnionData> alliance = FindAlliance(world, AllianceOf(commander));
    return alliance ? alliance->union_name : commander.Base().user_name;
}

} // namespace

void LogFight(World& world, const FightSide& attacker, const FightSide& defender, const std::string& place,
              bool attackerWon) {
    // The same fight told from both sides, each with its own type and its own view of who won. The
    // attacker's comes first, so a fight inside one alliance is logged as an attack.
    const struct {
        const FightSide& own;
        const FightSide& other;
        int type;
        bool won;
    } tellings[] = {{attacker, defender, kLogWeAttacked, attackerWon},
                    {defender, attacker, kLogWeWereAttacked, !attackerWon}};
    int logged = 0;
    for (const auto& [own, other, type, won] : tellings) {
        const Ptr<DBUnionData> alliance = FindAlliance(world, AllianceOf(*own.commander));
        // A fight inside one alliance is its entry once.
        if (!alliance || alliance->union_id == logged) continue;
        logged = alliance->union_id;
        List<Ptr<UnionLog>>& log = LogOf(world, alliance->union_id);
        int inst = alliance->log_total_inst;
        // The number must exceed both the stored total and every entry already present. With a
        // total of 4 and an entry numbered 6, the new one gets 7.
        for (const Ptr<UnionLog>& entry : log) inst = std::max(inst, entry->inst);
        ++inst;
        log.Add(Share(UnionLog{.inst = inst,
                               .index = inst,
                               .create_time = static_cast<uint32_t>(own.commander->Now()),
                               .type = type,
                               .param = {SideName(world, *other.commander), place, won ? "1" : "0"},
                               .user = {LogUserOf(world, own, other), LogUserOf(world, other, own)}}));
        alliance->log_total_inst = inst;
        Store(world, *alliance);
        // Members hear only the number of the new entry; the text is fetched through GetLog.
        PushToMembers(world, *alliance, CmdNoticeUnionLog{.inst = inst});
    }
}

int LegionIdOf(const Player& player) {
    const Ptr<DBUnionData> alliance = FindAlliance(player.GetWorld(), AllianceOf(player));
    const Ptr<UnionGroupInfo> legion = alliance ? LegionOfPlayer(*alliance, player.Uin()) : nullptr;
    // 0 stands for no legion as well as for no alliance.
    return legion ? legion->inst_id : 0;
}

Ptr<UnionSourceChangeInfo> ResourcesOf(const DBUnionData& alliance) {
    const auto resources = Share(UnionSourceChangeInfo{.mineral = alliance.mineral,
                                                       .energy = alliance.energy,
                                                       .crystal = alliance.crystal,
                                                       .alloy = alliance.alloy,
                                                       .energy_charge_time = alliance.energy_charge_time,
                                                       .mineral_charge_time = alliance.mineral_charge_time,
                                                       .union_score = alliance.union_score});
    // The rates are optional; without them the fields keep their defaults and only the stocks are
    // reported.
    if (const Ptr<UnionCityCount>& rates = alliance.union_city_count) {
        resources->mineral_speed_percent = rates->mineral_speed_percent;
        resources->energy_speed_percent = rates->energy_speed_percent;
        resources->mineral_recover = rates->mineral_recover;
        resources->energy_recover = rates->energy_recover;
    }
    return resources;
}

void LeaveAlliance(Player& player) {
    // The way out for other rules: it pushes where Quit replies, and it lacks Quit's check on
    // leaders, so a leader can be taken out and the alliance passes on.
    player.Push(CmdRspQuitUnion{.user_info = Leave(player)});
    TellLeaveLimit(player);
}

Ptr<Position> TerritoryPlace(Player& player) {
    const Ptr<DBUnionData> alliance = Own(player);
    World& world = player.GetWorld();
    std::optional<Player> host;
    // The host is the leader, unless the player is the leader; then the first other member who can
    // be found serves. A sole member has no host and is refused with NotReady.
    if (alliance->union_boss != player.Uin()) host = world.FindPlayer(alliance->union_boss);
    for (const Ptr<DBUnionUser>& member : alliance->user_list) {
        if (host) break;
        if (member->user_id != player.Uin()) host = world.FindPlayer(member->user_id);
    }
    Require(host && bool(host->Base().position), Result::NotReady);
    constexpr float kBeside = 24;
    // A new position is built from the host's, so that the shift below does not move the host. A
    // host at 100, 200 gives 124, 224, with the other coordinates unchanged.
    auto place = New<Position>(*host->Base().position);
    place->x += kBeside;
    place->y += kBeside;
    return place;
}

void AddAlliance(Rulebook& rules) {
    // Handlers that fill in a response object are registered alone. Those that send their results
    // themselves name the command that carries the outcome, and a new handler of that sort needs
    // one too.
    rules.On(Create);
    rules.On(Join, CmdID::RspCreateUnion);
    rules.On(Invite, CmdID::RspNoticeInvite);
    rules.On(RefuseInvite, CmdID::RspNoticeRefuseInvite);
    rules.On(CancelInvite, CmdID::RspNoticeRefuseInvite);
    rules.On(RefuseJoin, CmdID::RspNoticeRefuseJoin);
    rules.On(CancelJoin, CmdID::RspNoticeRefuseJoin);
    rules.On(AgreeInvite, CmdID::RspCreateUnion);
    rules.On(AgreeJoin, CmdID::RspUnionMemberChange);
    rules.On(Quit, CmdID::RspQuitUnion);
    rules.On(Rename);
    rules.On(Position_);
    rules.On(UnionSummaries);
    rules.On(GetLog);
    rules.On(Donate);
    rules.OnAward(AwardType::AWARD_UEXP, GiveAllianceExperience);
    rules.OnAward(AwardType::AWARD_UNION_RES, GiveAllianceResource);
    rules.On(UnionDetails);
    rules.On(ActivityList);
    rules.On(SearchUnion);
    rules.On(SearchUser);
    rules.On(FightList);
    rules.On(DeclareWar, CmdID::NoticeUnionFight);
    rules.On(Help, CmdID::RspUnionSpeedListChange);
    rules.On(Broadcast);
    rules.On(ChangeRank, CmdID::RspUnionMemberChange);
    rules.On(Banish, CmdID::RspUnionMemberChange);
    rules.On(ChangeLeader, CmdID::RspChangeLeader);
    rules.On(Open);
    rules.On(ChangeInfo, CmdID::RspNoticeUnionInfoChange);
    rules.On(Disband, CmdID::RspQuitUnion);
    rules.On(Mute);
    rules.On(DeleteBuilding, CmdID::RspNoticeCityStatusChange);
    rules.On(Wish, CmdID::RspUnionItemChange);
    rules.On(BuyFromStore, CmdID::RspUnionItemChange);
    rules.On(Restock, CmdID::RspUnionItemChange);
    rules.On(StoreHistory);
    rules.On(GetWorkShop);
    rules.On(BuyShips);
    rules.On(ExchangeItems);
    rules.On(StopWorkShop);
    rules.On(CreateLegion);
    rules.On(ChangeLegion, CmdID::RspCreateUnionGroup);
    rules.On(JoinLegion, CmdID::RspAddUnionGroup);
    rules.On(LeaveLegion, CmdID::RspExitUnionGroup);
    rules.On(StartMission);
    rules.On(ShareMission);
    rules.OnTick(FinishMissions);
    // Ageing the wars has to come before RefreshOnLogin. It can call Store, which replaces the
    // login's alliance record and would drop the help requests that RefreshOnLogin gathers into
    // it.
    rules.OnLogin(AgeWarsOfPlayer, Turn::Early);
    rules.OnLogin(RefreshOnLogin, Turn::Early);
    rules.OnTick(AgeWarsOfPlayer);
    rules.OnTick(FinishWorkShopBuildsOfPlayer);
}

} // namespace zen::sandbox
