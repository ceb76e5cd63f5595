/*
 * Runs a trade centre whose stock is renewed each day. Today's visit is built from the goods table
 * when first needed and stored in trade_history, where it counts what the player has bought.
 * Listing sends that visit with forecasts of the following days, while an exchange works on the
 * stored visit alone.
 */
#include "base/Date.h"
#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

constexpr int kOpeningLevel = 3;
/// The client asks only once, so it is told of the visits to come as well.
constexpr int kDaysAnnounced = 7;

/// A new trader calls each day, and the number of the day is his id.
uint64_t Today(const Player& player) { return player.Now() / kSecondsPerDay; }

Ptr<GameTradeHistory> FreshVisit(uint64_t day) {
    const auto begin = static_cast<uint32_t>(day * kSecondsPerDay);
    // Day 20000 starts at 1728000000, so the visit runs from 1727999999 to 1728086400. Each visit
    // thus begins a second before the last one ends, leaving no gap.
    const auto visit = Share(GameTradeHistory{.npc_inst_id = day, .begin_time = begin - 1});
    visit->end_time = begin + kSecondsPerDay;
    for (const Row& goods : Table::Named("tradecentergoods_c").Rows()) {
        const int stock = goods["tc_stock"].Int();
        const auto offer =
            Share(TradeInfo{.trade_item_id = goods.Id(), .trade_item_num = stock, .trade_limit_num = stock});
        visit->history_info.Add(Share(TradeHistoryInfo{.index = visit->history_info.Count(), .trade_info = offer}));
    }
    return visit;
}

Ptr<GameTradeHistory> TodaysVisit(const Player& player) {
    List<Ptr<GameTradeHistory>>& visits = player.Data().trade_history->history_list;
    // The day's change replaces the whole list, and the purchase counts of the former visit go
    // with it.
    if (visits.Empty() || visits.First()->npc_inst_id != Today(player)) visits = {FreshVisit(Today(player))};
    return visits.First();
}

void ListTraders(const CmdReqTradeNpc&, CmdRspTradeNpc& rsp, Player& player) {
    rsp.trade_history.Add(TodaysVisit(player));
    // These six visits exist only in the reply; each is built again with full stock when its day
    // comes.
    for (int day = 1; day < kDaysAnnounced; ++day) rsp.trade_history.Add(FreshVisit(Today(player) + day));
}

void Exchange(const CmdReqExChange& req, CmdRspExChange& rsp, Player& player) {
    Require(player.Base().level >= kOpeningLevel, Result::LevelTooLow);
    // An offer still on screen from yesterday carries yesterday's number and is refused.
    Require(req.npc_inst_id == Today(player), Result::NotFound);
    rsp.trade_history = TodaysVisit(player);
    const Ptr<TradeHistoryInfo> offer = rsp.trade_history->history_info.Find(
        [&](const auto& info) { return info->trade_info->trade_item_id == req.id; });
    Require(bool(offer), Result::NotFound);
    // Zero and negative amounts are refused, as the price and the goods are multiplied by num.
    // With a limit of 10 and 7 bought, 3 passes and 4 does not.
    Require(req.num > 0 && req.num <= offer->trade_info->trade_limit_num - offer->buy_num, Result::LimitReached);
    offer->buy_num += req.num;

    const Row& goods = Table::Named("tradecentergoods_c").At(req.id);
    player.Pay({.blackCoin = goods["tc_cost"].Long() * req.num});
    const auto type = static_cast<AwardType>(goods["tc_droptype"].Int());
    rsp.award_list = player.Grant({MakeAward(type, goods["tc_dropid"].Int(), goods["tc_count"].Int() * req.num)});
    player.Did("trade", req.id, req.num);
    // The client only shows the rewards of this reply.
    player.Push(CmdNoticeChangeAward{.award_info = rsp.award_list});
    player.FillTotals(rsp);
}

} // namespace

void AddTradeCentre(Rulebook& rules) {
    rules.On(ListTraders);
    rules.On(Exchange);
    rules.Seed("tokens", [](Player& player, const SeedArgs& args) {
        // Sets the balance by gaining the difference: holding 200 with 500 asked for gains 300.
        player.Gain({.blackCoin = args[0].Long() - player.Stock().blackCoin});
    });
}

} // namespace zen::sandbox
