/*
 * Sends purchases to the server and copies a successful reply into the player's state before
 * telling listeners. A failure shows the player an alert.
 */
#include "items/chests/ChestForSaleService.h"

#include "core/LM.h"
#include "items/bag/ItemService.h"
#include "login/LoginService.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "ui/view/Alert.h"

namespace zen {

uint32_t ChestForSaleService::ReqBuyChest(int nID, int nCount) { return Send(CmdReqBuyBox{.id = nID, .num = nCount}); }

Ptr<BoxInfo> ChestForSaleService::GetBoxInfoBuyID(int nID) {
    RequireInit();
    return PlayerRecord(&CUserData::box_info)->box_list.FindBy(&BoxInfo::id, nID);
}

void ChestForSaleService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd != CmdID::RspBuyBox) return;
    if (pCsInfo->result != 0) Alert::Show(nullptr, LM::GetText("com@ChetForSaleBuyFail"));
    Apply(pCsInfo, &ChestForSaleService::OnBought, ON_BUYBOX_FAIL);
}

const HeardBy<ChestForSaleService> kChestForSaleServiceHears{CmdID::RspBuyBox};

void ChestForSaleService::OnBought(const CmdRspBuyBox& reply) {
    const auto login = LoginService::GetInstance();
    // The reply's list replaces the stored purchases as a whole. This, the bag and the cash are
    // set before the event, because ChestForSaleRender redraws on it from the stored purchases.
    login->Home()->box_info = reply.box_list;
    ItemService::GetInstance()->SetUserItemCount(reply.item_info);
    login->UpdateResource(ResourceEnum::Cash, reply.cash);
    DispatchEvent(ON_BUYBOX_SUCCESS, reply.item_info);
}

} // namespace zen
