/*
 * Keeps the player's cards and pays out their daily cash. CardOf finds the record, HasCard decides
 * whether it still counts, and ExtendCard creates or prolongs it. The lifetime card has no end, so
 * its end_time is neither set nor read here.
 */
#include "sandbox/features/Cards.h"

#include "base/Date.h"
#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

Ptr<CardInfo> CardOf(const Player& player, int type) {
    return player.Data().db_card_info->card_list.FindBy(&CardInfo::type, type);
}

void ClaimDailyAward(const CmdReqGetCardAward& req, CmdRspGetCardAward& rsp, Player& player) {
    // HasCard also guarantees that the record looked up next exists.
    Require(req.type != kPlatinumCard && HasCard(player, req.type), Result::NotAllowed);
    const Ptr<CardInfo> card = CardOf(player, req.type);
    // Compares day numbers, not elapsed time: a claim just before the day changes allows another
    // just after.
    Require(card->get_award_time / kSecondsPerDay != player.Now() / kSecondsPerDay, Result::AlreadyDone);
    card->get_award_time = player.Now();

    const int cash = Table::Param(req.type == kMonthCard ? "monthcard_daily_gec" : "lifecard_daily_gec").Int();
    rsp.award_list = player.Grant({MakeAward(AwardType::AWARD_CASH, 0, cash)});
    rsp.get_award_time = card->get_award_time;
    rsp.type = req.type;
    player.FillTotals(rsp);
}

} // namespace

bool HasCard(const Player& player, int type) {
    const Ptr<CardInfo> card = CardOf(player, type);
    return card && (type == kLifetimeCard || player.Now() < card->end_time);
}

void ExtendCard(const Player& player, int type, int64_t seconds) {
    Ptr<CardInfo> card = CardOf(player, type);
    if (!card) card = player.Data().db_card_info->card_list.Add(Share(CardInfo{.type = type}));
    // Time is added to what is left: 5 days left plus 30 gives 35, while an expired card gets 30
    // from now.
    if (type != kLifetimeCard) card->end_time = static_cast<uint32_t>(std::max(card->end_time, player.Now()) + seconds);
}

void AddCards(Rulebook& rules) {
    rules.On(ClaimDailyAward);
    // card TYPE, before the login.
    rules.Seed("card",
               [](Player& player, const SeedArgs& args) { ExtendCard(player, args[0].Int(), 30 * kSecondsPerDay); });
}

} // namespace zen::sandbox
