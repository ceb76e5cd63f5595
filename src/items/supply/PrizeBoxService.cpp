/*
 * Keeps the supply box record current and deals with an opened box. OnSeverMsg passes each of two
 * replies to its handler. Both handlers store the new record in the player's data first and send
 * PRIZE_BOX last, so a listener that calls Record already gets the new state.
 */
#include "items/supply/PrizeBoxService.h"

#include "base/Date.h"
#include "core/LM.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "platform/rating/HandleRateUsCommand.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"

namespace zen {
namespace {

/// After this many boxes of a day, the player is asked to rate the game.
constexpr int kAskForRatingAfter = 3;

} // namespace

Ptr<DBReward> PrizeBoxService::Record() { return FindPlayerRecord(&CUserData::reward_info); }

// No record counts as nothing left. Apart from the daily limit, the next box must fall on the
// server's present day: with 86,400 s to a day, one ready at 86,410 is of day 1, so at 86,000, in
// day 0, the answer is true.
bool PrizeBoxService::haveGetAllToday() const {
    const Ptr<DBReward> record = Record();
    if (!record || record->get_times >= kBoxesPerDay) return true;
    return ReadyTime(*record) / kSecondsPerDay != LoginService::GetInstance()->ServerTimeInt64() / kSecondsPerDay;
}

void PrizeBoxService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspGetAwardInfo: return Apply(pCsInfo, &PrizeBoxService::OnRecord);
    case CmdID::RspGetAward: return Apply(pCsInfo, &PrizeBoxService::OnOpened);
    default: return;
    }
}

const HeardBy<PrizeBoxService> kPrizeBoxServiceHears{CmdID::RspGetAwardInfo, CmdID::RspGetAward};

void PrizeBoxService::OnRecord(const CmdRspGetAwardInfo& reply) {
    LoginService::GetInstance()->Home()->reward_info = reply.reward_info;
    DispatchEvent(PRIZE_BOX, reply.reward_info);
}

// An answer without an award still stores the record, applies the resource changes and tells the
// listeners; only the reporting, the award's handling and the window are left out.
void PrizeBoxService::OnOpened(const CmdRspGetAward& reply) {
    LoginService::GetInstance()->Home()->reward_info = reply.reward_info;
    if (const Ptr<AwardInfo>& award = reply.award_info) {
        if (const auto analytics = AnalyticsManager::Existing()) {
            analytics->CustomEvent("collect_online_supply", award->id, award->param);
        }
        SpecialEventManager::GetInstance()->OnOnlineSupply();
        HandleAwardListCommand::Run({award});
    }
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    if (reply.award_info) {
        // The record is read when the callback runs, not when the window is made, so the rating
        // question goes by the count of that moment.
        ShowAwardListView::Create(LM::GetText("com@ShowAwardListViewGetItem"), {reply.award_info}, {[](const Value&) {
                                      const Ptr<DBReward> record = Record();
                                      if (record && record->get_times == kAskForRatingAfter) {
                                          New<HandleRateUsCommand>()->Excute();
                                      }
                                  }});
    }
    DispatchEvent(PRIZE_BOX, reply.reward_info);
}

} // namespace zen
