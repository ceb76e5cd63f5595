/*
 * Keeps the gift box in the login state in step with the server. A request changes nothing here;
 * gifts leave the box when the reply names them and join it on a notice. Listeners are told by
 * events after each change.
 */
#include "items/gifts/SystemAwardService.h"

#include "core/LM.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"

namespace zen {

List<Ptr<GiftInfo>>& SystemAwardService::Gifts() {
    return LoginService::GetInstance()->Home()->gift.Ensure().gift_list;
}

uint32_t SystemAwardService::ReqReceiveGift(int AwardInst) { return Send(CmdReqGift{.gift_inst = AwardInst}); }

void SystemAwardService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspGift: return Apply(pCsInfo, &SystemAwardService::OnReceived);
    case CmdID::RspNoticeGiftAdd: return Apply(pCsInfo, &SystemAwardService::OnGiftsAdded);
    default: return;
    }
}

// Names the same commands as the switch in OnSeverMsg; keep the two in step.
const HeardBy<SystemAwardService> kSystemAwardServiceHears{CmdID::RspGift, CmdID::RspNoticeGiftAdd};

void SystemAwardService::OnReceived(const CmdRspGift& reply) {
    for (const int inst : reply.gift_inst_list) Gifts().Remove(Gifts().FindBy(&GiftInfo::inst, inst));
    if (!reply.award_list.Empty()) {
        ShowAwardListView::Create(LM::GetText("com@ShowAwardListViewGetItem"), reply.award_list);
    }
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    HandleAwardListCommand::RunWithBalance(reply.award_list, reply.cash);
    // Sent last, so that listeners find the received gifts gone and the awards handled.
    DispatchEvent(RSP_Gift);
}

void SystemAwardService::OnGiftsAdded(const CmdNoticeGiftAdd& notice) {
    for (const Ptr<GiftInfo>& gift : notice.gift_add_list) {
        // A gift already in the box, by its inst, is not added twice.
        if (!Gifts().FindBy(&GiftInfo::inst, gift->inst)) Gifts().Add(gift);
    }
    DispatchEvent(RSP_GET_NEW_SYSTEM_AWARD);
}

} // namespace zen
