/*
 * Sends the workshop's purchase and pause requests and applies the server's replies and notices to
 * the workshop record inside the alliance data. A purchase reply updates the cash and shows the
 * award, while the stock of ships and items changes through separate notices. Those notices carry
 * the new total of an entry, not a difference: an entry is added, replaced, or removed when its
 * total is 0. Events go out after the record is updated, so listeners can read it straight away.
 */
#include "alliance/model/UnionWorkShopService.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "hud/feedback/GameHint.h"
#include "items/awards/AwardVO.h"
#include "items/awards/HandleAwardListCommand.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"

namespace zen {
namespace {

/// The workshop record; empty without alliance data.
Ptr<DBUnionWorkShop> WorkShop() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->union_data) return nullptr;
    Ptr<DBUnionWorkShop>& shop = login->LoginInfo()->union_data->union_work_shop;
    // The reference makes the new record part of the alliance data, so changes to it last. Callers
    // therefore get null only when the alliance data itself is missing.
    if (!shop) shop = New<DBUnionWorkShop>();
    return shop;
}

void ShowAward(const Ptr<AwardInfo>& award) {
    if (!award) return;
    const AwardVO shown(award);
    // The award's param is shown as the amount.
    GameHint::Show(LM::GetText("com@UnionItemChange1", shown.Text(), award->param),
                   TResources::LoadSprite(shown.Icon()), true);
}

} // namespace

uint32_t UnionWorkShopService::ReqGetUnionWorkShop(int unionID) {
    return Send(CmdReqGetUnionWorkShop{.union_id = unionID});
}

uint32_t UnionWorkShopService::ReqBuyUnionShip(int id, int num, int64_t cash) {
    // The request carries an int, so the cash amount has to fit in one.
    return Send(CmdReqBuyUnionShip{.id = id, .num = num, .cash = static_cast<int>(cash)});
}

uint32_t UnionWorkShopService::ReqBuyUnionItem(int id, int num, int cash) {
    return Send(CmdReqExchangeUnionItem{.id = id, .num = num, .cash = cash});
}

uint32_t UnionWorkShopService::ReqPauseUnionWorkShop(int flag) { return Send(CmdReqStopWorkShop{.stop_flag = flag}); }

void UnionWorkShopService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspBuyUnionShip: return Apply(pCsInfo, &UnionWorkShopService::OnShipBought);
    case CmdID::RspExchangeUnionItem: return Apply(pCsInfo, &UnionWorkShopService::OnItemExchanged);
    case CmdID::NoticeUnionShipChange: return Apply(pCsInfo, &UnionWorkShopService::OnShipsChanged);
    case CmdID::NoticeUnionItemChange: return Apply(pCsInfo, &UnionWorkShopService::OnItemChanged);
    case CmdID::RspGetUnionWorkShop: return Apply(pCsInfo, &UnionWorkShopService::OnWorkShop);
    case CmdID::RspStopWorkShop: return Apply(pCsInfo, &UnionWorkShopService::OnStopped);
    case CmdID::NoticeUnionItemListChange: return Apply(pCsInfo, &UnionWorkShopService::OnItemsChanged);
    default: return;
    }
}

// The same seven commands as in the switch above; keep the two in step when adding one.
const HeardBy<UnionWorkShopService> kUnionWorkShopServiceHears{
    CmdID::RspBuyUnionShip,          CmdID::RspExchangeUnionItem, CmdID::NoticeUnionShipChange,
    CmdID::NoticeUnionItemChange,    CmdID::RspGetUnionWorkShop,  CmdID::RspStopWorkShop,
    CmdID::NoticeUnionItemListChange};

void UnionWorkShopService::OnShipBought(const CmdRspBuyUnionShip& reply) {
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply.cash);
    ShowAward(reply.award_info);
    DispatchEvent(ON_BUY_SHIP_SUCCESS);
}

void UnionWorkShopService::OnItemExchanged(const CmdRspExchangeUnionItem& reply) {
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply.cash);
    // Unlike a ship purchase, an exchanged item is also passed to the award command, ahead of the
    // hint that shows it.
    if (reply.award_info) HandleAwardListCommand::Run(List<Ptr<AwardInfo>>{reply.award_info});
    ShowAward(reply.award_info);
    DispatchEvent(ON_BUY_ITEM_SUCCESS);
}

void UnionWorkShopService::OnShipsChanged(const CmdNoticeUnionShipChange& notice) {
    const Ptr<DBUnionWorkShop> shop = LoginService::GetInstance()->HasUnion() ? WorkShop() : nullptr;
    if (shop) {
        // This must run before the list below is updated, because the number gained is measured
        // against the old stock. Only the player who made the purchase sees the hint.
        if (notice.flag == 1 && notice.buy_uin == LoginService::GetInstance()->UID() && notice.ship_list) {
            NoticeQuickBuildSuccess(*notice.ship_list);
        }
        if (const Ptr<UnionShipInfo>& ship = notice.ship_list) {
            // Despite its name, the notice's ship_list is a single ship, matched by id. A total of
            // 0 removes a known ship, and any other total replaces its entry.
            const int index = shop->ship_list.FindIndex([&](const Ptr<UnionShipInfo>& s) { return s->id == ship->id; });
            if (index < 0) {
                shop->ship_list.Add(ship);
            } else if (ship->num != 0) {
                shop->ship_list[index] = ship;
            } else {
                shop->ship_list.RemoveAt(index);
            }
        }
        // The build list comes complete with each notice and replaces the old one, even when no
        // ship is given.
        shop->ship_build_list = notice.ship_build_list;
    }
    DispatchEvent(ON_UNIONSHIP_CHANGE);
}

void UnionWorkShopService::NoticeQuickBuildSuccess(const UnionShipInfo& ship) {
    const Ptr<UnionShipInfo> stocked = WorkShop()->ship_list.FindBy(&UnionShipInfo::id, ship.id);
    // With 2 ships in stock and 5 in the notice, 3 were gained. A ship not yet in stock counts
    // from 0.
    const int gained = ship.num - (stocked ? stocked->num : 0);
    const Ptr<DesignInitialShipVO> design = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(ship.id);
    if (!design) return;
    GameHint::Show(LM::GetText("com@UnionWorkShopQuickBuildTips", design->NameStr, gained),
                   TResources::LoadSprite(design->IconStr()), true);
}

// The workshop record must exist, which both callers check first. An entry without item info has
// no id to match and is ignored.
void UnionWorkShopService::UpdateUnionItem(const Ptr<UnionIteminfo>& item) {
    if (!item || !item->item_info) return;
    List<Ptr<UnionIteminfo>>& stock = WorkShop()->item_list;
    const int id = item->item_info->item_id;
    // Stored entries may lack item info too, so that is checked before the ids are compared.
    const int index =
        stock.FindIndex([&](const Ptr<UnionIteminfo>& old) { return old->item_info && old->item_info->item_id == id; });
    if (index < 0) {
        stock.Add(item);
    } else if (item->item_info->item_num == 0) {
        stock.RemoveAt(index);
    } else {
        stock[index] = item;
    }
}

void UnionWorkShopService::OnItemChanged(const CmdNoticeUnionItemChange& notice) {
    if (WorkShop()) {
        UpdateUnionItem(notice.item_list);
        // A notice without build info leaves the present build as it is.
        if (notice.item_build_info) WorkShop()->item_build_info = notice.item_build_info;
    }
    DispatchEvent(ON_UNIONITEM_CHANGE);
}

void UnionWorkShopService::OnWorkShop(const CmdRspGetUnionWorkShop& reply) {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->union_data) return;
    // The whole record is replaced, so pointers taken from the old one no longer show the current
    // stock. Both events follow, since ships and items may both differ.
    login->LoginInfo()->union_data->union_work_shop = reply.db_union_work_shop;
    DispatchEvent(ON_UNIONITEM_CHANGE);
    DispatchEvent(ON_UNIONSHIP_CHANGE);
}

void UnionWorkShopService::OnStopped(const CmdRspStopWorkShop& reply) {
    if (const Ptr<DBUnionWorkShop> shop = WorkShop()) shop->stop_flag = reply.stop_flag;
    // The flag picks the text: a flag of 1 shows com@UnionWorkShopBuildServerStatu1, so each flag
    // value needs its own text.
    GameHint::Show(LM::GetText(fmt::format("com@UnionWorkShopBuildServerStatu{}", reply.stop_flag)), {}, true);
    DispatchEvent(ON_BUILD_STATU_CHANGE, reply.stop_flag);
}

void UnionWorkShopService::OnItemsChanged(const CmdNoticeUnionItemListChange& notice) {
    if (WorkShop()) {
        // The items are applied one after another and announced with a single event, so views
        // refresh once for the whole batch.
        for (const Ptr<UnionIteminfo>& item : notice.item_list) UpdateUnionItem(item);
    }
    DispatchEvent(ON_UNIONITEM_CHANGE);
}

} // namespace zen
