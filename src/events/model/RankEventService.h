#pragma once

#include "core/TService.h"

namespace zen {

/// The boss hunt of the rank event: starting a hunt, locating the boss (both paid in cash), the notices of its moves
/// and of the damage done, and the boss's taunts. It keeps nothing of its own: the player's state is the login
/// reply's rank record, which it replaces from what the server sends. Points and tier claims go through PvPService.
class RankEventService : public TService<RankEventService> {
public:
    static constexpr Event<> ON_GET_RANKMISSION_SUCCESS = "ON_GET_RANKMISSION_SUCCESS";
    static constexpr Event<> ON_MONSTER_INFO_CHANGE = "ON_MONSTER_INFO_CHANGE";

    /// Which taunt fits the share of the boss destroyed: 0 at the start of a hunt, then 1 to 5 by fifths from 0.4 on;
    /// -1 when the share is no number.
    static int TipIndex(double destroyed, double bossBlood, bool isStart);

    uint32_t OnReqGetRankMission();
    uint32_t OnReqGetMonsterPos();

    /// Shows the taunt that fits the state; nothing without a state or its award row.
    void GetTips(const Ptr<GameRankEventInfo>& eventInfo, const Ptr<Position>& pos, int isStart);
    /// Asks for the galaxy on show again when it is the player's own.
    void JudgeNeedRefreshGalaxy();

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnRankMission(const Ptr<CmdRspGetRankMission>& reply);
    void OnMonsterPos(const Ptr<CmdRspGetRankMonsterPos>& reply);
    void OnMonsterMove(const Ptr<CmdNoticeMonsterMove>& notice);
    void OnMonsterInfo(const Ptr<CmdNoticeMonsterInfo>& notice);
};

} // namespace zen
