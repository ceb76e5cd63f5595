/*
 * Connects the server's messages about the boss hunt with the player's login record and the views.
 * Two requests go out through Send; replies and notices come in through OnSeverMsg, which hands
 * each to one handler by its command. The handlers write to the record that OwnRank finds, then
 * show a taunt through GetTips, dispatch events, or both. GetTips takes the damage from the record
 * it is given, the hit points from the award row of its gift_id, and leaves the choice of text to
 * TipIndex.
 */
#include "events/model/RankEventService.h"

#include "alliance/tables/CountryBattleAwardProxy.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "events/views/boss/BossRankTipsView.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "net/HeardCommands.h"
#include "startup/LevelNameEnum.h"

#include <cmath>

namespace zen {
namespace {

// The isStart value that makes GetTips show the opening taunt; with any other value the damage
// decides.
constexpr int kStart = 1;
/// Where each taunt after the first begins, as a share of the boss's hit points.
constexpr double kTipSteps[] = {0, 0.4, 0.6, 0.8, 1};

// Gives the address of the record's slot, so that a handler can put a whole new record in it. A
// null result means there is no slot yet; a slot can itself be empty, which is why OnMonsterInfo
// tests both.
Ptr<GameRankEventInfo>* OwnRank() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data || !login->Home()->game_event_info) return nullptr;
    return &login->Home()->game_event_info->rank_event_info;
}

/// The boss's hit points of an award row; none without the row.
std::optional<int> BossBlood(int giftId) {
    const Ptr<CountryBattleAwardVO> row = CountryBattleAwardProxy::GetInstance()->FindDataVO(giftId);
    if (!row) return std::nullopt;
    return row->BossBlood;
}

} // namespace

int RankEventService::TipIndex(double destroyed, double bossBlood, bool isStart) {
    if (isStart) return 0;
    const double share = destroyed / bossBlood;
    if (std::isnan(share)) return -1;
    int index = -1;
    for (int step = 0; step < static_cast<int>(std::size(kTipSteps)); ++step) {
        if (share >= kTipSteps[step]) index = step + 1;
    }
    return index;
}

uint32_t RankEventService::OnReqGetRankMission() { return Send(CmdReqGetRankMission{.revert = 0}); }

uint32_t RankEventService::OnReqGetMonsterPos() { return Send(CmdReqGetRankMonsterPos{.revert = 0}); }

void RankEventService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspGetRankMission: return Apply(pCsInfo, &RankEventService::OnRankMission);
    case CmdID::RspGetRankMonsterPos: return Apply(pCsInfo, &RankEventService::OnMonsterPos);
    case CmdID::NoticeMonsterMove: return Apply(pCsInfo, &RankEventService::OnMonsterMove);
    case CmdID::NoticeMonsterInfo: return Apply(pCsInfo, &RankEventService::OnMonsterInfo);
    default: return;
    }
}

// The same four commands as the cases in OnSeverMsg; one listed here without a case there would
// fall to the default and do nothing.
const HeardBy<RankEventService> kRankEventServiceHears{CmdID::RspGetRankMission, CmdID::RspGetRankMonsterPos,
                                                       CmdID::NoticeMonsterMove, CmdID::NoticeMonsterInfo};

// The new record is stored before the two events go out, so that a listener reading the login
// record finds the hunt that has just begun. kStart picks the opening taunt whatever damage the
// reply carries.
void RankEventService::OnRankMission(const Ptr<CmdRspGetRankMission>& reply) {
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply->cash);
    if (Ptr<GameRankEventInfo>* own = OwnRank()) *own = reply->rank_event_info;
    GetTips(reply->rank_event_info, nullptr, kStart);
    JudgeNeedRefreshGalaxy();
    DispatchEvent(ON_GET_RANKMISSION_SUCCESS);
    DispatchEvent(ON_MONSTER_INFO_CHANGE);
}

void RankEventService::OnMonsterPos(const Ptr<CmdRspGetRankMonsterPos>& reply) {
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply->cash);
    // This shows a position instead of a taunt, so kNoState stands where GetTips passes a taunt
    // index.
    BossRankTipsView::Show({LM::GetText("com@BossEventLoacateTips")}, reply->pos, false, BossRankTipsView::kNoState);
}

void RankEventService::OnMonsterMove(const Ptr<CmdNoticeMonsterMove>& notice) {
    if (Ptr<GameRankEventInfo>* own = OwnRank()) *own = notice->rank_event_info;
    GetTips(notice->rank_event_info, nullptr, 0);
}

// The notice brings only the boss's part, so only that part of the record is replaced and gift_id
// stays. A taunt follows only once the damage reaches the full hit points: 1000 of 1000 is a share
// of 1, index 5. The event goes out even when there is no record to update.
void RankEventService::OnMonsterInfo(const Ptr<CmdNoticeMonsterInfo>& notice) {
    Ptr<GameRankEventInfo>* own = OwnRank();
    if (own && *own) {
        (*own)->rank_monster_info = notice->rank_event_info;
        const std::optional<int> blood = BossBlood((*own)->gift_id);
        const Ptr<RankMonsterInfo>& boss = notice->rank_event_info;
        if (blood && boss && static_cast<int32_t>(boss->des_hp) >= *blood) GetTips(*own, nullptr, 0);
    }
    DispatchEvent(ON_MONSTER_INFO_CHANGE);
}

void RankEventService::GetTips(const Ptr<GameRankEventInfo>& eventInfo, const Ptr<Position>&, int isStart) {
    if (!eventInfo) return;
    const List<std::string> keys = ParamConfProxy::GetInstance()->GetListParam<std::string>("ranking_2_boss_said");
    const std::optional<int> blood = BossBlood(eventInfo->gift_id);
    if (!blood) return;
    // A record without boss data counts as undamaged.
    const double destroyed =
        eventInfo->rank_monster_info ? static_cast<double>(eventInfo->rank_monster_info->des_hp) : 0;
    const int index = TipIndex(destroyed, *blood, isStart == kStart);
    // An index of -1 or one beyond the configured keys gives an empty text; the view is still
    // called, with that same index.
    const std::string text = index >= 0 && keys.HasIndex(index) ? LMForConf::GetText(keys[index]) : std::string();
    BossRankTipsView::Show({text}, nullptr, false, index);
}

void RankEventService::JudgeNeedRefreshGalaxy() {
    if (!LevelNameEnum::GetActiveSceneIs(LevelNameEnum::GalaxyScene())) return;
    // HasInstance comes first, so that GetInstance is reached only when the galaxy service already
    // exists.
    if (!GalaxyService::HasInstance() || !GalaxyService::GetInstance()->IsInit()) return;
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    if (!home || GalaxyCreator::S() != home->s) return;
    GalaxyService::GetInstance()->reqMapInfo(home->k, home->s);
}

} // namespace zen
