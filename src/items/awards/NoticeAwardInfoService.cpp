/*
 * Adds the rewards of a server notice to the player's state before it raises the event, so
 * listeners run after the update.
 */
#include "items/awards/NoticeAwardInfoService.h"

#include "items/awards/HandleAwardListCommand.h"
#include "net/HeardCommands.h"

namespace zen {

void NoticeAwardInfoService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::NoticeChangeAward) Apply(pCsInfo, &NoticeAwardInfoService::OnAwards);
}

const HeardBy<NoticeAwardInfoService> kNoticeAwardInfoServiceHears{CmdID::NoticeChangeAward};

void NoticeAwardInfoService::OnAwards(const CmdNoticeChangeAward& notice) {
    // First() below needs at least one reward, and an empty notice should not wake the listeners.
    if (notice.award_info.Empty()) return;
    const AwardInfo& first = *notice.award_info.First();
    Log::Info("NoticeChangeAward - id {}, param {}, type {}", first.id, first.param, static_cast<int>(first.type));
    HandleAwardListCommand::Run(notice.award_info);
    DispatchEvent(GET_AWARDINFO, notice.award_info);
}

} // namespace zen
