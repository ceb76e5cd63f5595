/*
 * Keeps the player's bag, sends buy and use requests, and applies the replies. Counts live in the
 * login record's item list, and changes go through SetUserItemCount, which announces them.
 * Requests return a transaction number and leave the counts alone; OnSeverMsg later routes the
 * reply to a handler that updates cash and bag, then dispatches the success event. A separate
 * counter, m_ChestCount, feeds the chest badge.
 */
#include "items/bag/ItemService.h"

#include "heroes/model/DrawCardService.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/bag/ItemConfProxy.h"
#include "login/LoginService.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProgressService.h"
#include "store/model/MonthCardService.h"

namespace zen {
namespace {

// Callers add and subtract in 64 bits and clamp here: -2 becomes 0, and 3,000,000,000 becomes
// 2,147,483,647 instead of wrapping to a negative count.
int AsCount(int64_t count) { return static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max())); }

// The member pointer selects which analytics call receives the item. Without analytics, a bag
// entry or a table row for its ID, nothing is reported.
void Report(void (AnalyticsManager::*report)(const ReportedItem&), const Ptr<DBItemInfo>& entry) {
    const auto analytics = AnalyticsManager::Existing();
    const Ptr<ItemVO> item = entry ? ItemConfProxy::GetInstance()->FindDataVO(entry->item_id) : nullptr;
    if (analytics && item) ((*analytics).*report)({item->ID, item->Type, item->ShowType, item->Price});
}

} // namespace

// Returns a reference, so that SetUserItemCount edits the player's own list. When nobody is logged
// in it is a spare list, emptied at each call, so whatever is added to it does not last.
List<Ptr<DBItemInfo>>& ItemService::GetUserPackDBItemList() {
    RequireInit();
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined()) return m_NobodysBag = {};
    return PlayerRecord(&CUserData::pack_info)->item_list;
}

int ItemService::GetUserItemCountByID(int nID) {
    const Ptr<DBItemInfo> entry = GetUserPackDBItemList().FindBy(&DBItemInfo::item_id, nID);
    return entry ? entry->item_num : 0;
}

void ItemService::SetUserItemCount(const Ptr<DBItemInfo>& pItemInfo) {
    RequireInit();
    if (pItemInfo) SetUserItemCount(pItemInfo->item_id, pItemInfo->item_num);
}

// Sets the total, not a difference. A missing entry is created only for a positive count, and an
// entry that reaches 0 leaves the list, so the bag holds no empty entries. Setting a held item
// from 5 to 0 removes it, yet the event still carries the entry with a count of 0. Setting an item
// that was never held to 0 sends the event with null.
void ItemService::SetUserItemCount(int nID, int nCount) {
    List<Ptr<DBItemInfo>>& bag = GetUserPackDBItemList();
    Ptr<DBItemInfo> entry = bag.FindBy(&DBItemInfo::item_id, nID);
    if (!entry && nCount > 0) entry = bag.Add(Share(DBItemInfo{.item_id = nID}));
    if (entry) {
        entry->item_num = AsCount(nCount);
        if (entry->item_num == 0) bag.Remove(entry);
    }
    DispatchEvent(ON_USER_PACK_CHANGE, entry);
}

void ItemService::AddUserItem(int nID, int nCount) {
    const int64_t held = GetUserItemCountByID(nID);
    // The chest counter is raised before SetUserItemCount sends its event, because ItemMainView
    // redraws its badge from that counter when the event arrives.
    if (ItemConfProxy::GetInstance()->GetDataVOByID(nID)->ItemFunc == ItemVO::kChestFunc) {
        m_ChestCount = AsCount(int64_t{m_ChestCount} + nCount);
    }
    SetUserItemCount(nID, AsCount(held + nCount));
}

void ItemService::SubUserItem(int nID, int nCount) {
    // Taking 5 from 3 gives -2, which is clamped to 0 and removes the entry.
    SetUserItemCount(nID, AsCount(int64_t{GetUserItemCountByID(nID)} - nCount));
}

void ItemService::SetChestCount(int value) {
    // The views that show the counter learn of the new value through this event; the bag itself is
    // not touched.
    m_ChestCount = value;
    DispatchEvent(ON_HOTPOINT_CHANGE);
}

// Restarts the counter from the chests actually held, without an event, so a badge already on
// screen keeps its old number until something else refreshes it.
void ItemService::GetUserChestCount() { m_ChestCount = HeldChests(); }

int ItemService::HeldChests() {
    int64_t chests = 0;
    for (const Ptr<DBItemInfo>& entry : GetUserPackDBItemList()) {
        // Entries whose ID is not in the item table are skipped. The sum runs in 64 bits, so
        // several large stacks cannot overflow before the clamp.
        const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(entry->item_id);
        if (item && item->IsChest()) chests += entry->item_num;
    }
    return AsCount(chests);
}

uint32_t ItemService::UseItem(int nID, bool bBuyFirst, int nCount) {
    // The purchase is noted when the request is sent, not when the reply confirms it; a plain use
    // of a held item skips this.
    if (bBuyFirst) SpecialEventManager::GetInstance()->OnBuyItem(nID, nCount);
    return Send(CmdReqUseItem{.item_id = nID, .buy_flag = bBuyFirst, .use_num = nCount});
}

uint32_t ItemService::BuyItem(int nID, int nCount) {
    SpecialEventManager::GetInstance()->OnBuyItem(nID, nCount);
    return Send(CmdReqBuyItem{.item_id = nID, .item_num = nCount});
}

uint32_t ItemService::BuyItem(const Ptr<ItemVO>& pItemVO, int nCount) { return BuyItem(pItemVO->ID, nCount); }

// All batch requests are built here. The shorter overloads choose the kind and fill in its target:
// a job gives its progress instance, a hero its hero instance, and the player neither. Unused
// targets are sent as 0.
uint32_t ItemService::UseMultipleItem(int nID, int nCount, BatchKind kind, int nProgressInst, int nHeroInst,
                                      bool bBuyFirst) {
    if (kind == BatchKind::Player) SpecialEventManager::GetInstance()->OnBuyItem(nID, nCount);
    return Send(CmdReqBatchOperation{
        .batch_id = static_cast<int>(kind),
        .item_id = nID,
        .buy_flag = bBuyFirst,
        .use_num = nCount,
        .hero_inst_id = nHeroInst,
        .progress_inst_id = nProgressInst,
    });
}

uint32_t ItemService::UseMultipleItem(int nID, int nCount, bool bBuyFirst) {
    return UseMultipleItem(nID, nCount, BatchKind::Player, 0, 0, bBuyFirst);
}

uint32_t ItemService::UseMultipleItem(int nID, int nCount, const Ptr<ProgressInfo>& pProgressInfo, bool bBuyFirst) {
    return UseMultipleItem(nID, nCount, BatchKind::Job, pProgressInfo->progress_inst, 0, bBuyFirst);
}

uint32_t ItemService::UseMultipleItem(int nID, int nCount, const Ptr<HeroInfo>& pHeroInfo, bool bBuyFirst) {
    return UseMultipleItem(nID, nCount, BatchKind::Hero, 0, pHeroInfo->hero_inst_id, bBuyFirst);
}

void ItemService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // Pairs each reply with its handler and with the event for a failed request. A batch operation
    // shares the failure event of a single use, so listeners cannot tell the two apart by the
    // event alone.
    switch (pCsInfo->cmd) {
    case CmdID::RspUseItem: return Apply(pCsInfo, &ItemService::HandleRspUseItem, ON_USE_ITEM_FAIL);
    case CmdID::RspBuyItem: return Apply(pCsInfo, &ItemService::OnBought, ON_BUY_ITEM_FAIL);
    case CmdID::RspBatchOperation: return Apply(pCsInfo, &ItemService::OnBatchUsed, ON_USE_ITEM_FAIL);
    default: return;
    }
}

// Names the same three commands as the cases of OnSeverMsg; the two have to be kept in step.
const HeardBy<ItemService> kItemServiceHears{CmdID::RspUseItem, CmdID::RspBuyItem, CmdID::RspBatchOperation};

// Cash, bag, source changes, awards and cards are updated before the success event, so its
// listeners read the new state.
void ItemService::HandleRspUseItem(const Ptr<CmdRspUseItem>& reply) {
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply->cash);
    // The reply carries the new total: an item_num of 7 makes the count 7, whatever it was. A null
    // entry changes nothing and sends no bag event.
    SetUserItemCount(reply->item_info);
    if (reply->buy_flag == 1) Report(&AnalyticsManager::OnBuyAndUseItem, reply->item_info);
    HandleSourceChangeInfoCommand::Run(reply->source_change_info);
    HandleAwardListCommand::Run(reply->award_list);
    // The reply does not bring the card service into being; if there is none yet, the card list is
    // passed over.
    if (MonthCardService::HasInstance()) MonthCardService::GetInstance()->UpdateCardInfo(reply->card_list);
    DispatchEvent(ON_USE_ITEM_SUCCESS, reply);
}

void ItemService::OnBought(const CmdRspBuyItem& reply) {
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply.cash);
    SetUserItemCount(reply.item_info);
    Report(&AnalyticsManager::OnBuyItem, reply.item_info);
    DispatchEvent(ON_BUY_ITEM_SUCCESS, reply.item_info);
}

// Applies the job or hero part first, then repacks the rest as a single-use reply and hands it to
// HandleRspUseItem. A batch thus updates cash, bag and awards by the same steps and ends in the
// same success event, at which point the job or hero is already current.
void ItemService::OnBatchUsed(const CmdRspBatchOperation& reply) {
    if (reply.progress_info) ProgressService::GetInstance()->UpdateProgressInfo(reply.progress_info);
    if (reply.hero_info) {
        const auto heroes = DrawCardService::GetInstance();
        heroes->UpdateHero(reply.hero_info);
        heroes->DispatchEvent(DrawCardService::ADD_HERO_EXP,
                              Share(CmdRspAddHeroExp{.hero_info = reply.hero_info, .item_info = reply.item_info}));
    }
    HandleRspUseItem(Share(CmdRspUseItem{
        .item_info = reply.item_info,
        .source_change_info = reply.source_change_info,
        .award_list = reply.award_list,
        .cash = reply.cash,
        .buy_flag = reply.buy_flag,
        .use_num = reply.use_num,
        .card_list = reply.card_list,
    }));
    // A time of 0 leaves the clock as it is. The update follows the success event, so that event's
    // listeners still run on the earlier server time.
    if (reply.svr_time != 0) LoginService::GetInstance()->SetServerTimeInt64(reply.svr_time);
}

} // namespace zen
