#pragma once

#include "core/TService.h"

namespace zen {

/// Passes on the heroes' results of a battle or an exploration as the server pushes them. It keeps nothing; the
/// result manager queues what is to be shown. It starts on first use.
class BattleRewardService : public TService<BattleRewardService> {
public:
    static constexpr Event<Ptr<CmdNoticeHeroResult>> NOTICE_HERO_RESULT = "NOTICE_HERO_RESULT";
    /// The queue of results to show changed.
    static constexpr Event<> NOTICE_HERO_RESULT_CHANGE = "NOTICE_HERO_RESULT_CHANGE";
    /// The rewards of an exploration have been shown.
    static constexpr Event<> SHOW_EXPLORE_REWARD = "SHOW_EXPLORE_REWARD";

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;
};

} // namespace zen
