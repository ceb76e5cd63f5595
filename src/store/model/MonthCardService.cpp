/*
 * Answers which cards the player holds and whether today's award is still open, and claims that
 * award. The cards live in the home data of LoginService, not here, so each question reads them
 * anew against server time. Replies arrive through OnSeverMsg, which updates those records and
 * then tells listeners.
 */
#include "store/model/MonthCardService.h"

#include "base/Date.h"
#include "items/awards/HandleAwardListCommand.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"

namespace zen {
namespace {

/// The first card of the type decides.
Ptr<CardInfo> CardOf(int type) {
    const auto login = LoginService::GetInstance();
    // Before the login data is complete there is no card, so the questions below all answer false.
    if (!login->LoginInfo() || !login->Home() || !login->Home()->db_card_info) return nullptr;
    return login->Home()->db_card_info->card_list.FindBy(&CardInfo::type, type);
}

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

// Whole-number division turns times into day numbers, so the award reopens when the day number
// changes, not 24 hours after the claim. With 86,400 seconds a day, 86,399 falls in day 0 and
// 86,400 in day 1.
bool ClaimedToday(const CardInfo& card) { return card.get_award_time / kSecondsPerDay == Now() / kSecondsPerDay; }

} // namespace

bool MonthCardService::isInMonthCard() const {
    const Ptr<CardInfo> card = CardOf(kMonthCard);
    return card && Now() < card->end_time;
}

bool MonthCardService::isInLifeCard() const {
    const Ptr<CardInfo> card = CardOf(kLifeCard);
    // An end time of 0 means that the life card does not run out; the other two cards have no such
    // exception.
    return card && (card->end_time == 0 || Now() < card->end_time);
}

bool MonthCardService::isInPlatinumCard() const {
    const Ptr<CardInfo> card = CardOf(kPlatinumCard);
    return card && Now() < card->end_time;
}

bool MonthCardService::isInMonthCardAndCanGetAward() const {
    const Ptr<CardInfo> card = CardOf(kMonthCard);
    return card && Now() < card->end_time && !ClaimedToday(*card);
}

bool MonthCardService::isInLifeCardAndCanGetAward() const {
    const Ptr<CardInfo> card = CardOf(kLifeCard);
    return card && !ClaimedToday(*card);
}

uint32_t MonthCardService::ReqGetCardAward(int type) {
    RequireInit();
    return Send(CmdReqGetCardAward{.type = type});
}

void MonthCardService::UpdateCardInfo(const Ptr<DBCardInfo>& cards) {
    if (!cards) return;
    LoginService::GetInstance()->Home()->db_card_info = cards;
    DispatchEvent(ON_MONTH_CARD_CHANGE);
}

void MonthCardService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspGetCardAward: return Apply(pCsInfo, &MonthCardService::OnAward);
    case CmdID::RspGetBuyResult: return Apply(pCsInfo, &MonthCardService::OnBought);
    default: return;
    }
}

// Names the same commands as the switch in OnSeverMsg; keep the two in step.
const HeardBy<MonthCardService> kMonthCardServiceHears{CmdID::RspGetCardAward, CmdID::RspGetBuyResult};

void MonthCardService::OnAward(const CmdRspGetCardAward& reply) {
    HandleAwardListCommand::RunWithBalance(reply.award_list, reply.cash);
    if (const Ptr<DBCardInfo>& cards = LoginService::GetInstance()->Home()->db_card_info) {
        for (const Ptr<CardInfo>& card : cards->card_list) {
            // The claim time is written before the events go out, so a listener that asks again
            // already finds the award claimed.
            if (card->type == reply.type) card->get_award_time = reply.get_award_time;
        }
    }
    DispatchEvent(ON_MONTH_CARD_GIFT, reply.award_list);
    DispatchEvent(ON_MONTH_CARD_CHANGE);
}

// A purchase reply without a card list changes nothing and raises no event.
void MonthCardService::OnBought(const CmdRspGetBuyResult& reply) { UpdateCardInfo(reply.card_list); }

} // namespace zen
