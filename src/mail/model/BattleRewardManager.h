#pragma once

#include "core/TInstance.h"

namespace zen {

class TEvent;

/// The heroes' results waiting to be shown: battles one fleet at a time, oldest first, and explorations by their id.
/// Unless the player asked to see every result ("Show_ExpInterface" 1), only heroes that gained a level are kept, and
/// only fleets whose captain is among them. It hears nothing until it is initialised, and is never reset.
class BattleRewardManager : public TInstance<BattleRewardManager> {
public:
    static constexpr std::string_view kShowAllPreference = "Show_ExpInterface";
    static constexpr int kBattle = 0;
    static constexpr int kExploration = 1;

    /// The oldest battle; it leaves the queue with its last fleet.
    Ptr<CmdNoticeHeroResult> GetHeroEndResult();
    Ptr<CmdNoticeHeroResult> GetHeroEndResultByInstId(int64_t InstId);
    bool isHasResultByInstId(int64_t InstId) const;
    /// Leaves the list.
    Ptr<CmdNoticeHeroResult> GetExploreResultByInstId(int InstId);
    /// One of the player's fleets.
    static Ptr<ArmyInfo> IsExistArmyInfo(int instId);
    /// Fleets still to be shown; explorations do not count.
    int ShowNum() const;
    /// Whether the hero gained a level, or reached the top of the experience table.
    static bool HeroEndResultIsUpLv(const HeroEndResult& pResult);
    /// Drops the heroes that gained no level.
    static const Ptr<CmdNoticeHeroResult>& SelectInfo(const Ptr<CmdNoticeHeroResult>& pNotice);
    /// Drops the fleets that are gone or whose captain is not among the heroes left.
    static const Ptr<CmdNoticeHeroResult>& SelectNoHeroInfo(const Ptr<CmdNoticeHeroResult>& pNotice);

    /// The exploration whose result the exploration panel waits for.
    int ExploreInstId = 0;

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void OnHeroResult(const Ptr<CmdNoticeHeroResult>& notice);
    Ptr<CmdNoticeHeroResult> Take(int index);

    std::optional<List<Ptr<CmdNoticeHeroResult>>> BattleReCordList;
    std::optional<List<Ptr<CmdNoticeHeroResult>>> ExploreList;
};

} // namespace zen
