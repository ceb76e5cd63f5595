#pragma once

#include "protocol/Records.h"

namespace zen {

class CountryBattleAwardVO;

/// What the rank event's views read: the live record, once the event service runs; none before.
Ptr<RankEventInfo> LiveRankEvent();
/// The award row of the live record; none without one.
Ptr<CountryBattleAwardVO> RankEventAwards();
/// The player's own numbers in the rank event; none before login.
Ptr<GameRankEventInfo> OwnRankEventState();

} // namespace zen
