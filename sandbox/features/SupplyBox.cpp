/*
 * Gives the player a limited number of timed boxes a day, with the progress held in reward_info.
 * Login and the record request start a new day when one is due; opening a box grants its prize and
 * fills the next, whose wait starts at once.
 */
#include "base/Date.h"
#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

constexpr int kBoxesPerDay = 30;

/// The day's first box is the first row, and so on; after the last row they repeat.
void FillBox(const Player& player) {
    DBReward& box = *player.Data().reward_info;
    const std::vector<Row>& prizes = Table::Named("olawards").Rows();
    // With 12 rows, a get_times of 13 picks index 1, the second row.
    const Row& prize = prizes[box.get_times % prizes.size()];
    const int untilTomorrow = kSecondsPerDay - player.Now() % kSecondsPerDay;
    box.last_get_time = player.Now();
    box.gift_id = prize.Id();
    // Once the day's boxes are used up, the wait shown runs to the next day boundary.
    box.cost_time = box.get_times < kBoxesPerDay ? prize["oawards_time"].Int() : untilTomorrow;
}

void StartDayIfNew(Player& player) {
    DBReward& box = *player.Data().reward_info;
    if (box.begin_time / kSecondsPerDay == player.Now() / kSecondsPerDay) return;
    box.begin_time = player.Now();
    box.get_times = 0;
    FillBox(player);
}

void TellRecord(CmdRspGetAwardInfo& rsp, Player& player) {
    StartDayIfNew(player);
    rsp.reward_info = player.Data().reward_info;
}

void OpenBox(CmdRspGetAward& rsp, Player& player) {
    const Ptr<DBReward> box = player.Data().reward_info;
    Require(box->get_times < kBoxesPerDay, Result::LimitReached);
    Require(player.Now() >= box->last_get_time + box->cost_time, Result::NotReady);
    const Row& prize = Table::Named("olawards").At(box->gift_id);
    rsp.award_info =
        player.Grant(MakeAwards(prize["oawards_droptype"], prize["oawards_dropid"], prize["oawards_dropcount"]))
            .First();
    // Must come before FillBox, which picks the next prize and its wait by this count.
    ++box->get_times;
    FillBox(player);
    player.Did("supply-box");
    rsp.reward_info = box;
    player.FillTotals(rsp);
}

} // namespace

void AddSupplyBox(Rulebook& rules) {
    rules.On(CmdID::ReqGetAwardInfo, TellRecord);
    rules.On(CmdID::ReqGetAward, OpenBox);
    rules.OnLogin(StartDayIfNew);
}

} // namespace zen::sandbox
