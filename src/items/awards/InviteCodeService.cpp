/*
 * Sends a promotion code to the server and applies the answer: rewards, balance and resource
 * changes first, then the pop-up.
 */
#include "items/awards/InviteCodeService.h"

#include "core/LM.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"

namespace zen {

uint32_t InviteCodeService::ReqGetCDKeyAward(const std::string& strCode) {
    return Send(CmdReqGetCDKeyAward{.cd_key = strCode});
}

void InviteCodeService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspGetCDKeyAward) Apply(pCsInfo, &InviteCodeService::OnAwarded);
}

const HeardBy<InviteCodeService> kInviteCodeServiceHears{CmdID::RspGetCDKeyAward};

void InviteCodeService::OnAwarded(const CmdRspGetCDKeyAward& reply) {
    HandleAwardListCommand::RunWithBalance(reply.award_info, reply.cash);
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    // An answer without rewards still updates balance and resources, but opens no pop-up. If one
    // is open already, Create adds to it and ignores this title.
    if (!reply.award_info.Empty()) {
        ShowAwardListView::Create(LM::GetText("com@ShowAwardListViewGetItem"), reply.award_info);
    }
}

} // namespace zen
