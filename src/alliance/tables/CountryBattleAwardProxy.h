#pragma once

#include "core/TConfProxy.h"
#include "engine/math/Color.h"

namespace zen {

class AwardVO;

/// One reward tier of a battle between servers or of a ranking event: for a range of final ranks, or for a number of
/// points that the player can claim once reached.
class CountryBattleAwardInfo : public Object {
public:
    enum EventKind { FightEvent = 0, RankEvent = 1, BossRankEvent = 2 };

    /// From 1; what a claim names.
    int Id = 0;
    int64_t minkill = 0;
    int64_t maxkill = 0;
    int m_AwardType = 0;
    int m_AwardId = 0;
    uint64_t m_AwardCount = 0;
    std::string ColorStr;
    int dropId = 0;
    int personDropId = 0;
    int eventType = FightEvent;

    const List<Ptr<zen::AwardVO>>& AwardVO() const;
    const List<Ptr<zen::AwardVO>>& PerAwardVO() const;
    /// Clear when the text is no colour.
    Color GetColor() const { return Color::Parse(ColorStr).value_or(Color::Clear()); }
    /// Whether the player's progress in its event has got there.
    bool IsAchieve() const;
    /// Reached, and not claimed yet.
    bool IsCanGet() const;

private:
    mutable std::optional<List<Ptr<zen::AwardVO>>> m_AwardVO;
    mutable std::optional<List<Ptr<zen::AwardVO>>> perAwardVO;
};

/// The rewards of one event: by rank interval (both ends included) and by personal points.
class CountryBattleAwardVO : public TDataVO {
public:
    List<std::pair<int, int>> RankInterval;
    List<int> DropID;
    List<int> RankAwardType;
    List<int> RankAwardId;
    List<uint64_t> RankAwardCount;
    /// Rising thresholds.
    List<int64_t> PersonalKill;
    List<int> PersonDropID;
    List<std::string> PersonalColorStrs;
    List<int> PersonalAwardType;
    List<int> PersonalAwardId;
    List<uint64_t> PersonalAwardCount;
    int BossBlood = 0;

    /// Nothing past the last interval; the first tier for a rank that no interval holds.
    Ptr<CountryBattleAwardInfo> GetRankAward(int rank) const;
    /// -1 past the last interval.
    int GetGrade(int rank) const;
    List<Ptr<CountryBattleAwardInfo>> GetAllRankAward() const;
    List<Ptr<CountryBattleAwardInfo>> GetAllKillAward() const;
    /// The highest tier that the points reach.
    Ptr<CountryBattleAwardInfo> GetKillAward(int points) const;
    int64_t GetAllKill() const { return PersonalKill.Empty() ? 0 : PersonalKill.Last(); }
};

class CountryBattleAwardProxy : public TConfProxy<CountryBattleAwardProxy, CountryBattleAwardVO> {
public:
    CountryBattleAwardProxy() : TConfProxy({"countrywarreward_c", "CountryWarReward_Tab", "CountryWarReward"}) {}

private:
    Ptr<CountryBattleAwardVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
