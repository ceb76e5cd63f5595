#include "sandbox/features/Explore.h"
#include "sandbox/Features.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Heroes.h"
#include "sandbox/features/TutorialGalaxy.h"

namespace zen::sandbox {
namespace {

constexpr int kExploreOrder = 13;
constexpr int kHalted = 2;
constexpr int kExploring = 7;
constexpr int kOpen = 1;
constexpr int kFinished = 2;
constexpr int kDone = 3;
/// How long a fleet works on a planet.
constexpr int kExploreSeconds = 20;
/// The finds that a new player's galaxy holds: two plain ones and the start of the distress-signal chain.
constexpr int kFirstFinds[] = {1, 2, 4};
/// What an exploration of a planet without a marked find turns up, in turn.
constexpr int kCommonFinds[] = {1, 2, 3, 7, 8};

DBExploreInfo& Record(const Player& player) { return *player.Data().explore_info; }

const Row& Event(int id) { return Table::Named("event_c").At(id); }

/// Explorations left now, counting those that came back since the record was written.
int Held(const Player& player) {
    const DBExploreInfo& record = Record(player);
    const int most = Table::Param("detect_maxtime").Int();
    if (record.explore_time >= most) return record.explore_time;
    const int64_t back = (int64_t{player.Now()} - int64_t{record.charge_time}) / Table::Param("detect_cd").Int();
    return static_cast<int>(std::min<int64_t>(record.explore_time + std::max<int64_t>(back, 0), most));
}

void Tell(const Player& player, const Ptr<ExploreInfo>& entry, int flag = 0) {
    const DBExploreInfo& record = Record(player);
    player.Push(CmdNoticeExploreInfo{
        .explore_info = entry, .flag = flag, .explore_time = record.explore_time, .charge_time = record.charge_time});
}

/// The rewards of a find: resources by its type and rank.
Awards FindsOf(int eventId) {
    const Row& event = Event(eventId);
    const int rank = std::max(event["evt_rank"].Int(), 1);
    const int resource = std::clamp(event["evt_type"].Int(), 1, 4);
    return {MakeAward(AwardType::AWARD_RES, resource, 1500 * rank), MakeAward(AwardType::AWARD_EXP, 0, 40 * rank)};
}

/// The tutorial galaxy has no planets of the star cloud, so a station there gets its finds when it leaves.
void FindsForNewPlayer(Player& player) {
    if (!InTutorialGalaxy(player)) GiveFirstFinds(player);
}

/// The find at the fleet's planet: the open one marked there, else the first open one the client has not yet placed,
/// else a common one.
Ptr<ExploreInfo> FindAt(const Player& player, const Position& at) {
    List<Ptr<ExploreInfo>>& list = Record(player).explore_list;
    for (const Ptr<ExploreInfo>& entry : list) {
        if (entry->status == kOpen && entry->pos && entry->pos->s == at.s && entry->pos->x == at.x &&
            entry->pos->y == at.y)
            return entry;
    }
    for (const Ptr<ExploreInfo>& entry : list) {
        if (entry->status == kOpen && (!entry->pos || entry->pos->s == 0)) return entry;
    }
    const int turn = player.NextId("common-find");
    return list.Add(Share(ExploreInfo{
        .inst_id = player.NextId("explore"), .id = kCommonFinds[turn % std::size(kCommonFinds)], .status = kOpen}));
}

void Finish(Player& player, ArmyInfo& fleet) {
    ArmyShowInfo& show = *fleet.show_info;
    const Ptr<ExploreInfo> entry = FindAt(player, *show.target);
    entry->pos = New<Position>(*show.target);
    entry->status = kFinished;
    entry->begin_time = player.Now();
    entry->hero_inst_id = fleet.hero_inst_id;
    entry->succ_flag = 0;
    entry->award_list = FindsOf(entry->id);
    DBExploreInfo& record = Record(player);
    const int held = Held(player);
    if (held >= Table::Param("detect_maxtime").Int()) record.charge_time = player.Now();
    record.explore_time = std::max(held - 1, 0);
    Tell(player, entry);
}

/// Fleets sent to explore work on their planet for a while when they arrive, and then wait there.
void Explore(Player& player) {
    for (const Ptr<ArmyInfo>& fleet : player.Data().army_info->out_army_list) {
        ArmyShowInfo& show = *fleet->show_info;
        if (show.type != kExploreOrder || !show.target) continue;
        if (show.status == kHalted) {
            show.status = kExploring;
            show.end_begin_time = player.Now();
            show.end_time = kExploreSeconds;
            TellFleet(player, fleet);
        } else if (show.status == kExploring && int64_t{show.end_begin_time} + show.end_time <= player.Now()) {
            Finish(player, *fleet);
            // It waits at the planet for its next order; an order of 0 would tell the client it is gone.
            show.status = kHalted;
            show.type = FleetOrder::kMove;
            show.end_time = 0;
            TellFleet(player, fleet);
        }
    }
}

/// The find's experience goes to the captain who explored it, as the hero result that follows shows; without a
/// captain that can still rise, it is the player's own. Everything else is the player's.
Awards GiveFinds(Player& player, const ExploreInfo& entry) {
    constexpr int kExploration = 1;
    CmdNoticeHeroResult result{.win_flag = entry.inst_id, .type = kExploration};
    for (const Ptr<AwardInfo>& award : entry.award_list) {
        if (award->type != AwardType::AWARD_EXP || !CanGainExperience(player, entry.hero_inst_id)) {
            player.Grant({award});
            continue;
        }
        const int before =
            player.Data().hero_info->hero_list.FindBy(&HeroInfo::hero_inst_id, entry.hero_inst_id)->hero_exp;
        const Ptr<HeroInfo> captain = GiveHeroExperience(player, entry.hero_inst_id, award->param);
        result.hero_list.Add(Share(HeroEndResult{
            .hero_inst_id = captain->hero_inst_id, .add_exp = captain->hero_exp - before, .hero_exp = before}));
        player.Push(CmdRspAddHeroExp{.hero_info = captain});
    }
    if (!result.hero_list.Empty()) player.Push(result);
    return entry.award_list;
}

/// Takes a find's result. A chain goes on with its next find at the same planet, unless the player leaves it.
void TakeResult(const CmdReqExploreFinish& req, CmdRspExploreFinish& rsp, Player& player) {
    const Ptr<ExploreInfo> entry = Record(player).explore_list.FindBy(&ExploreInfo::inst_id, req.inst_id);
    Require(entry && entry->status == kFinished, Result::NotFound);
    const Row& event = Event(entry->id);
    const std::vector<int> choices = event["evt_choice"].Ints();
    Require(req.choose >= 0 && req.choose <= static_cast<int>(choices.size()), Result::NotAllowed);
    constexpr int kLeave = 3;
    const bool leaves = req.choose >= 1 && choices[req.choose - 1] == kLeave;
    rsp.inst_id = entry->inst_id;
    rsp.id = entry->id;
    if (!leaves) rsp.award_list = GiveFinds(player, *entry);
    const int next = event["evt_ne"].Int();
    if (next != 0 && !leaves) {
        entry->id = next;
        entry->status = kOpen;
        entry->award_list = {};
    } else {
        entry->status = kDone;
    }
    player.FillTotals(rsp);
    Tell(player, entry);
}

/// finds: the new player's finds are explored already, beside the station, and wait to be taken.
void SeedFinds(Player& player) {
    if (Record(player).explore_list.Empty()) GiveFirstFinds(player);
    const Position& station = *player.Base().position;
    float offset = 0;
    for (const Ptr<ExploreInfo>& entry : Record(player).explore_list) {
        if (entry->status != kOpen) continue;
        offset += 120;
        entry->pos = Share(Position{.k = station.k, .s = station.s, .x = station.x + offset, .y = station.y});
        entry->status = kFinished;
        entry->begin_time = player.Now();
        entry->award_list = FindsOf(entry->id);
    }
}

} // namespace

void GiveFirstFinds(const Player& player) {
    DBExploreInfo& record = Record(player);
    record.explore_time = Table::Param("detect_maxtime").Int();
    record.charge_time = player.Now();
    for (const int id : kFirstFinds) {
        Tell(player, record.explore_list.Add(Share(ExploreInfo{.inst_id = player.NextId("explore"),
                                                               .pos = Share(Position{.k = player.Base().position->k}),
                                                               .id = id,
                                                               .status = kOpen})));
    }
}

void AddExplore(Rulebook& rules) {
    rules.OnNewPlayer(FindsForNewPlayer);
    rules.OnTick(Explore, Turn::Late);
    rules.On(TakeResult);
    rules.Seed("finds", SeedFinds, Turn::Late);
}

} // namespace zen::sandbox
