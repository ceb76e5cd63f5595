/*
 * Reads the reward rows of battles and ranking events, cuts them into tiers and checks a tier
 * against the player's progress. A row keeps parallel lists in which one index means one tier, and
 * a tier's Id is that index plus 1. Rank tiers come from the intervals and DropID, personal tiers
 * from the point thresholds and PersonDropID. Progress and claimed gifts are read from the login
 * record at each question, so the answers follow it without any refresh here.
 */
#include "alliance/tables/CountryBattleAwardProxy.h"

#include "base/Log.h"
#include "core/SplitToList.h"
#include "items/awards/AwardVO.h"
#include "items/awards/RewardDropConfProxy.h"
#include "login/LoginService.h"

namespace zen {
namespace {

// Null until both the login reply and its home record are there; the two helpers below pass that
// on, and callers treat it as no progress.
Ptr<DBGameEventInfo> Events() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home()) return nullptr;
    return login->Home()->game_event_info;
}

Ptr<GameFightEventInfo> FightProgress() {
    const Ptr<DBGameEventInfo> events = Events();
    return events ? events->fight_event_info : nullptr;
}

Ptr<GameRankEventInfo> RankProgress() {
    const Ptr<DBGameEventInfo> events = Events();
    return events ? events->rank_event_info : nullptr;
}

} // namespace

const List<Ptr<AwardVO>>& CountryBattleAwardInfo::AwardVO() const {
    // Looked up on first use and kept, even when the list is empty, so dropId must be set before
    // the first call; changing it afterwards has no effect. PerAwardVO does the same with
    // personDropId.
    if (!m_AwardVO) m_AwardVO = RewardDropConfProxy::GetInstance()->OnGetAwardListByID(dropId);
    return *m_AwardVO;
}

const List<Ptr<AwardVO>>& CountryBattleAwardInfo::PerAwardVO() const {
    if (!perAwardVO) perAwardVO = RewardDropConfProxy::GetInstance()->OnGetAwardListByID(personDropId);
    return *perAwardVO;
}

bool CountryBattleAwardInfo::IsAchieve() const {
    switch (eventType) {
    case FightEvent: {
        const Ptr<GameFightEventInfo> fight = FightProgress();
        // Missing progress counts as 0 points, which still reaches a tier whose maxkill is 0.
        return (fight ? fight->point : 0) >= static_cast<uint64_t>(maxkill);
    }
    case RankEvent: {
        const Ptr<GameRankEventInfo> rank = RankProgress();
        return (rank ? rank->point : 0) >= static_cast<uint64_t>(maxkill);
    }
    case BossRankEvent: {
        const Ptr<GameRankEventInfo> rank = RankProgress();
        if (!rank || !rank->rank_monster_info || rank->id == 0) return false;
        const Ptr<CountryBattleAwardVO> row = CountryBattleAwardProxy::GetInstance()->FindDataVO(rank->gift_id);
        if (!row) return false;
        const int64_t destroyed = static_cast<int32_t>(static_cast<uint32_t>(rank->rank_monster_info->des_hp));
        // Boss tiers count down: maxkill is the most health the boss may have left. With BossBlood
        // 1000 and 700 destroyed, 300 remain, which reaches a tier of 300 but not one of 200.
        return row->BossBlood - destroyed <= maxkill;
    }
    default: return false;
    }
}

bool CountryBattleAwardInfo::IsCanGet() const {
    if (!IsAchieve()) return false;
    List<int> claimed;
    if (eventType == FightEvent) {
        if (const auto fight = FightProgress()) claimed = fight->gift_list;
    } else if (const auto rank = RankProgress()) {
        claimed = rank->gift_list;
    }
    return !claimed.Contains(Id);
}

Ptr<CountryBattleAwardVO> CountryBattleAwardProxy::OnParserNode(const ConfRow& row) {
    const auto awards = New<CountryBattleAwardVO>();
    awards->ID = row.Int("rwr_id");
    for (const std::string& pair : row.Split<std::string>("rwr_ranklist")) {
        const List<int> bounds = SplitToList::Split<int>(pair, ',');
        // A piece with fewer than two numbers adds no interval, and the ones after it then take a
        // lower index.
        if (bounds.Count() >= 2) awards->RankInterval.Add({bounds[0], bounds[1]});
    }
    awards->DropID = row.Ints("rwr_rreward");
    awards->RankAwardType = row.Ints("rwr_rdroptype");
    awards->RankAwardId = row.Ints("rwr_rdropid");
    awards->RankAwardCount = row.Split<uint64_t>("rwr_rdropcount");
    awards->PersonalKill = row.Split<int64_t>("rwr_prank");
    awards->PersonDropID = row.Ints("rwr_preward");
    awards->PersonalColorStrs = row.Split<std::string>("rwr_pcolor");
    awards->PersonalAwardType = row.Ints("rwr_pdroptype");
    awards->PersonalAwardId = row.Ints("rwr_pdropid");
    awards->PersonalAwardCount = row.Split<uint64_t>("rwr_pdropcount");
    awards->BossBlood = row.Int("rwr_bossblod");
    return awards;
}

int CountryBattleAwardVO::GetGrade(int rank) const {
    // Testing only the last interval's end relies on the intervals being in rising order.
    if (RankInterval.Empty() || rank > RankInterval.Last().second) return -1;
    const int index =
        RankInterval.FindIndex([&](const std::pair<int, int>& r) { return r.first <= rank && rank <= r.second; });
    // With intervals 1-1, 2-10 and 20-50, rank 5 gives grade 1, rank 15 falls in the gap and gives
    // 0, and rank 51 has already returned -1.
    const int grade = std::max(index, 0);
    Log::Info("Index===>{}:::DropID Count===>{}:::::ID====>{}", grade, DropID.Count(), ID);
    return grade;
}

Ptr<CountryBattleAwardInfo> CountryBattleAwardVO::GetRankAward(int rank) const {
    const int grade = GetGrade(rank);
    // A row whose drop list is shorter than its intervals has no reward for the rest.
    if (grade < 0 || grade >= DropID.Count()) return nullptr;
    const auto tier = New<CountryBattleAwardInfo>();
    tier->Id = grade + 1;
    tier->dropId = DropID[grade];
    return tier;
}

List<Ptr<CountryBattleAwardInfo>> CountryBattleAwardVO::GetAllRankAward() const {
    List<Ptr<CountryBattleAwardInfo>> tiers;
    // Goes by the drop list, not the intervals, and numbers the tiers as GetRankAward does.
    for (int i = 0; i < DropID.Count(); ++i) {
        const auto tier = New<CountryBattleAwardInfo>();
        tier->Id = i + 1;
        tier->dropId = DropID[i];
        tiers.Add(tier);
    }
    return tiers;
}

List<Ptr<CountryBattleAwardInfo>> CountryBattleAwardVO::GetAllKillAward() const {
    List<Ptr<CountryBattleAwardInfo>> tiers;
    // Only thresholds that have their drop and colour make a tier.
    const int count = std::min({PersonalKill.Count(), PersonDropID.Count(), PersonalColorStrs.Count()});
    for (int i = 0; i < count; ++i) {
        const auto tier = New<CountryBattleAwardInfo>();
        tier->Id = i + 1;
        // Each tier starts where the one before it ends: thresholds 100, 300 and 600 give 0-100,
        // 100-300 and 300-600. IsAchieve tests the upper number.
        tier->minkill = i > 0 ? PersonalKill[i - 1] : 0;
        tier->maxkill = PersonalKill[i];
        tier->ColorStr = PersonalColorStrs[i];
        tier->personDropId = PersonDropID[i];
        tiers.Add(tier);
    }
    return tiers;
}

Ptr<CountryBattleAwardInfo> CountryBattleAwardVO::GetKillAward(int points) const {
    int index = 0;
    for (int i = 0; i < PersonalKill.Count(); ++i) {
        // The last threshold reached wins, which is the highest because they rise: 350 points
        // against 100, 300 and 600 give index 1 and Id 2. Points below the first threshold, such
        // as 50, leave index 0.
        if (static_cast<int64_t>(points) >= PersonalKill[i]) index = i;
    }
    const auto tier = New<CountryBattleAwardInfo>();
    tier->Id = index + 1;
    // A list too short for the index leaves its drop at 0. The result is never null, and its
    // minkill and maxkill stay 0.
    if (index < DropID.Count()) tier->dropId = DropID[index];
    if (index < PersonDropID.Count()) tier->personDropId = PersonDropID[index];
    return tier;
}

} // namespace zen
