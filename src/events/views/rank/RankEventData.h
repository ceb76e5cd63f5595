#pragma once

#include "protocol/Records.h"

#include <optional>

namespace zen {

class CBPersonalRankInfo;
class CountryBattleAwardVO;
class TEvent;

/// What the rank event's views read: the live record, once the event service runs; none before.
Ptr<RankEventInfo> LiveRankEvent();
/// The boss rank event runs, once the event service runs.
bool BossRankEventOpen();
/// The award row of the live record; none without one.
Ptr<CountryBattleAwardVO> RankEventAwards();
/// The player's own numbers in the rank event; none before login.
Ptr<GameRankEventInfo> OwnRankEventState();

/// Asks the ranking of the live record, over all servers; false while there is none.
bool AskLiveRanking();
/// An answer to that question which holds no ranking.
bool IsEmptyLiveRanking(const Ptr<CmdRspRankInfo>& reply);
/// Reads a ranking reply that answers the live record into the listed rows and the player's own, a row of his own
/// while he is not listed. Gives the players whose summaries to ask next, the player among them; none for any other
/// reply, which leaves the rows as they were.
std::optional<List<int>> ReadLiveRanking(const Ptr<CmdRspRankInfo>& reply, List<Ptr<CBPersonalRankInfo>>& rows,
                                         Ptr<CBPersonalRankInfo>& mine);
/// Puts each summary on the player's own row, made when missing, and on the listed row of its player.
void AttachRankSummaries(const List<Ptr<UserSimpleInfo>>& summaries, List<Ptr<CBPersonalRankInfo>>& rows,
                         Ptr<CBPersonalRankInfo>& mine);

} // namespace zen
