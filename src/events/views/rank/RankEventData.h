#pragma once

#include "protocol/Records.h"

namespace zen {

class CBPersonalRankInfo;
class CountryBattleAwardVO;

/// What the rank event's views read: the live record, once the event service runs; none before.
Ptr<RankEventInfo> LiveRankEvent();
/// The award row of the live record; none without one.
Ptr<CountryBattleAwardVO> RankEventAwards();
/// The player's own numbers in the rank event; none before login.
Ptr<GameRankEventInfo> OwnRankEventState();

/// A row of a rank event's ranking: an entry of the server's ranking, or none for the player while he is not ranked.
Ptr<CBPersonalRankInfo> RankEventRow(int k, const Ptr<CmdAllianceInfo>& entry, bool isMe);
/// The player's own row while he is not ranked.
Ptr<CBPersonalRankInfo> UnrankedRankEventRow();
/// Puts each summary on the player's own row, made when missing, and on the listed row of its player.
void AttachRankSummaries(const List<Ptr<UserSimpleInfo>>& summaries, List<Ptr<CBPersonalRankInfo>>& rows,
                         Ptr<CBPersonalRankInfo>& mine);

} // namespace zen
