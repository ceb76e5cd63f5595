/*
 * Holds the traders' visits as the server last told them, and sends purchases. Views ask for the
 * visit that is going on and get its offers joined to their configuration rows. A purchase is
 * answered later: the changed visit replaces the held one, resource changes are applied, and an
 * event tells the views to read again.
 */
#include "items/trade/BlackHeartShopService.h"

#include "core/LM.h"
#include "items/awards/ShowAwardListView.h"
#include "items/trade/BlackGoodsInfo.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"

namespace zen {

void BlackHeartShopService::OnInitialize() {
    TService::OnInitialize();
    // The table is read before the visits are asked for, since each offer needs its row as soon as
    // it becomes a BlackGoodsInfo.
    BlackHeartShopConfigProxy::GetInstance()->ParseConfig();
    m_IsInit = true;
    reqGetTradeHistoryByNPCId(kAllTraders);
}

// The visit is tested first; a level of 3 or more does not open the trade centre while no trader
// is there.
bool BlackHeartShopService::IsOpenTrade() const {
    return GetGameTradeHistory() && LoginService::GetInstance()->BaseInfo()->level >= kOpeningLevel;
}

// Both ends are left out: a visit from 100 to 200 is found from 101 to 199. If visits overlap,
// Find settles which one is used.
Ptr<GameTradeHistory> BlackHeartShopService::GetGameTradeHistory() const {
    if (!CurrentTradeNpc) return nullptr;
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    return CurrentTradeNpc->trade_history.Find(
        [now](const Ptr<GameTradeHistory>& visit) { return visit->begin_time < now && now < visit->end_time; });
}

// No visit gives an empty list. The BlackGoodsInfo constructor throws for unknown goods, so a list
// is never returned with some offers left out.
List<Ptr<BlackGoodsInfo>>
BlackHeartShopService::GetGoodsInfoByGameTradeHistory(const Ptr<GameTradeHistory>& pHistory) const {
    if (!pHistory) return {};
    return pHistory->history_info.Map([](const Ptr<TradeHistoryInfo>& offer) { return New<BlackGoodsInfo>(offer); });
}

List<Ptr<BlackGoodsInfo>> BlackHeartShopService::GetAllGoodsInfo() const {
    return GetGoodsInfoByGameTradeHistory(GetGameTradeHistory());
}

uint32_t BlackHeartShopService::reqGetTradeHistoryByNPCId(uint64_t npcId) {
    return Send(CmdReqTradeNpc{.npc_inst_id = npcId});
}

uint32_t BlackHeartShopService::ReqExChange(uint64_t npcId, int nGoodsID, int nCount) {
    return Send(CmdReqExChange{.npc_inst_id = npcId, .id = nGoodsID, .num = nCount});
}

void BlackHeartShopService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspTradeNpc: return OnTraders(pCsInfo);
    case CmdID::RspExChange: return OnExchanged(pCsInfo);
    default: return;
    }
}

const HeardBy<BlackHeartShopService> kBlackHeartShopServiceHears{CmdID::RspTradeNpc, CmdID::RspExChange};

// A failed or unreadable answer leaves the visits that are already held.
void BlackHeartShopService::OnTraders(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const auto reply = BodyOf<CmdRspTradeNpc>(*pCsInfo);
    if (!reply) return Log::Error("RspTradeNpc 回包数据错误!");
    CurrentTradeNpc = reply;
}

// Each way out sends one of the two events, because the shop view refreshes on either. Success is
// sent last: its listener reads the visits again and must find the new one in place.
void BlackHeartShopService::OnExchanged(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(CONST_EXCHANGE_FAIL);
    const auto reply = BodyOf<CmdRspExChange>(*pCsInfo);
    if (!reply) {
        DispatchEvent(CONST_EXCHANGE_FAIL);
        return Log::Error("RspExChange 回包数据错误!");
    }
    ReplaceVisit(reply->trade_history);
    HandleSourceChangeInfoCommand::Run(reply->source_change_info);
    // The goods are only shown here; a notice of their own puts them in the bag.
    if (!reply->award_list.Empty()) ShowAwardListView::Create(LM::GetText("com@blackHeartShop_05"), reply->award_list);
    DispatchEvent(CONST_EXCHANGE_SUCCESS);
}

// Swaps the visit with the same npc_inst_id in place, keeping the list's order. A visit that is
// not held is ignored, not added.
void BlackHeartShopService::ReplaceVisit(const Ptr<GameTradeHistory>& visit) {
    if (!CurrentTradeNpc || !visit) return;
    List<Ptr<GameTradeHistory>>& visits = CurrentTradeNpc->trade_history;
    const int index = visits.FindIndex([&](const auto& held) { return held->npc_inst_id == visit->npc_inst_id; });
    if (index >= 0) visits[index] = visit;
}

} // namespace zen
