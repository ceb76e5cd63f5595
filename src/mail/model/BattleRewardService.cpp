/*
 * Turns a pushed NoticeHeroResult into the NOTICE_HERO_RESULT event for its listeners, provided
 * its result code is 0 and it has a body; a missing body is logged.
 */
#include "mail/model/BattleRewardService.h"

#include "base/Log.h"
#include "net/HeardCommands.h"

namespace zen {

void BattleRewardService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd != CmdID::NoticeHeroResult || pCsInfo->result != 0) return;
    const Ptr<CmdNoticeHeroResult> notice = BodyOf<CmdNoticeHeroResult>(*pCsInfo);
    if (!notice) return Log::Error("NoticeHeroResult has no body");
    DispatchEvent(NOTICE_HERO_RESULT, notice);
}

const HeardBy<BattleRewardService> kBattleRewardServiceHears{CmdID::NoticeHeroResult};

} // namespace zen
