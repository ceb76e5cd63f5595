/*
 * Carries out what handlers ask of a player: resources, bag, awards, timed jobs and outgoing
 * messages. The state sits in the World's saved state under the player's number, so these methods
 * can be const and still change it. Stocks are stored as an amount plus the time it was settled,
 * and growth is computed on reading. Changes beyond plain cash mark a snapshot as owed, which
 * Resources clears and PushOwedResources sends. Finished jobs, awards and deeds are handed on to
 * the Rulebook's hooks.
 */
#include "sandbox/Player.h"

#include "base/Date.h"
#include "sandbox/World.h"

#include <algorithm>

namespace zen::sandbox {
namespace {

// Set by Gain and cleared by Resources. It is kept in the saved state because Player handles are
// copied freely and hold no state of their own.
constexpr std::string_view kSnapshotOwed = "player.snapshot-owed";

/// A stock at or above its cap stands still.
int64_t Grown(uint64_t amount, int64_t perHour, uint32_t since, uint32_t now, uint64_t cap) {
    // Without this return the clamp below would cut a stock above its cap down to the cap, and the
    // unsigned `now - since` would wrap for a settling time in the future.
    if (amount >= cap || since >= now) {
        return static_cast<int64_t>(amount);
    }
    // At 100 per hour, 90 seconds give 100 * 90 / 3600 = 2, the fraction being dropped. A negative
    // rate gives a loss, which the clamp stops at 0.
    const int64_t gain = perHour * (now - since) / kSecondsPerHour;
    return std::clamp<int64_t>(static_cast<int64_t>(amount) + gain, 0, static_cast<int64_t>(cap));
}

} // namespace

Cost StockOf(const CUserData& data, uint32_t now) {
    const DBBaseInfo& base = *data.base_info;
    const CityCount& city = *data.city_count;
    // Upkeep may exceed production; the rate is then negative and the stock shrinks.
    const int64_t energyRate = city.energy_recover - static_cast<int64_t>(city.upkeep);
    const int64_t mineralRate = city.mineral_recover - static_cast<int64_t>(city.m_upkeep);
    return {
        .energy = Grown(base.energy, energyRate, base.energy_charge_time, now, city.energy_max),
        .mineral = Grown(base.mineral, mineralRate, base.mineral_charge_time, now, city.mineral_max),
        .crystal = Grown(base.crystal, city.crystal_recover, base.crystal_charge_time, now, city.crystal_max),
        .alloy = Grown(base.alloy, city.alloy_recover, base.alloy_charge_time, now, city.alloy_max),
        .power = Grown(base.power, city.jump_power_recover, base.power_charge_time, now, city.jump_power_max),
        .cash = static_cast<int64_t>(base.credits),
        .blackCoin = static_cast<int64_t>(base.black_coin),
    };
}

uint32_t Player::Now() const { return m_World->Now(); }

CmdRspLogin& Player::Login() const { return Saved().One<CmdRspLogin>("player.login"); }

SavedState& Player::Saved() const { return m_World->Saved().Part("players").Part(std::to_string(m_Uin)); }

int Player::NextId(std::string_view kind) const { return static_cast<int>(++Saved().Part("player.ids").Number(kind)); }

void Player::Pay(const Cost& cost) const {
    // Turns down negative prices, which the `cost * -1` below would otherwise pay out to the
    // player.
    Require(cost.Covers({}));
    const Cost stock = Stock();
    // Tested ahead of the full comparison so that a lack of cash gets its own code, even if other
    // resources are short as well.
    Require(stock.cash >= cost.cash, Result::NotEnoughCash);
    Require(stock.Covers(cost), Result::NotEnoughResources);
    Gain(cost * -1);
}

void Player::Gain(const Cost& gain) const {
    // True when nothing but cash changes. Cash does not grow, so there is nothing to settle and no
    // snapshot becomes owed.
    if (gain == Cost{.cash = gain.cash}) {
        Base().credits += gain.cash;
        return;
    }
    SetStock(Stock() + gain);
    Saved().Number(kSnapshotOwed) = true;
}

// Stores the amounts as valid from this moment. Pass a stock derived from Stock(): the charge
// times move to now, so growth not yet contained in `stock` would be lost, and without the move
// growth already contained would count twice.
void Player::SetStock(const Cost& stock) const {
    DBBaseInfo& base = Base();
    base.energy = stock.energy;
    base.mineral = stock.mineral;
    base.crystal = stock.crystal;
    base.alloy = stock.alloy;
    base.power = stock.power;
    base.credits = stock.cash;
    base.black_coin = stock.blackCoin;
    for (uint32_t* settled : {&base.energy_charge_time, &base.mineral_charge_time, &base.crystal_charge_time,
                              &base.alloy_charge_time, &base.power_charge_time}) {
        *settled = Now();
    }
}

Ptr<SourceChangeInfo> Player::Resources() const {
    // Settles the past at the old rates before the recount hooks change them; the other way round,
    // new rates would apply to time already gone by.
    SetStock(Stock());
    m_World->Rules().m_Recount.Run(*this);
    // Cleared after the hooks, since a Gain in one of them is already part of the snapshot built
    // below.
    Saved().Number(kSnapshotOwed) = false;

    const DBBaseInfo& base = Base();
    const CityCount& city = *Data().city_count;
    return New<SourceChangeInfo>(SourceChangeInfo{
        .mineral = base.mineral,
        .energy = base.energy,
        .jump_power = base.power,
        .energy_charge_time = base.energy_charge_time,
        .mineral_charge_time = base.mineral_charge_time,
        .power_charge_time = base.power_charge_time,
        .score = base.score,
        .crystal = base.crystal,
        .alloy = base.alloy,
        .mineral_recover = city.mineral_recover,
        .energy_recover = city.energy_recover,
        .jump_power_recover = city.jump_power_recover,
        .mineral_max = city.mineral_max,
        .energy_max = city.energy_max,
        .jump_power_max = city.jump_power_max,
        .mineral_speed_percent = city.mineral_speed_percent,
        .energy_speed_percent = city.energy_speed_percent,
        .jump_power_speed_percent = city.jump_power_speed_percent,
        .upkeep = city.upkeep,
        .m_upkeep = city.m_upkeep,
        .crystal_recover = city.crystal_recover,
        .alloy_recover = city.alloy_recover,
        .crystal_max = city.crystal_max,
        .alloy_max = city.alloy_max,
        .army_upkeep = city.army_upkeep,
        .army_mupkeep = city.army_mupkeep,
        .explore_time = Data().explore_info->explore_time,
        .explore_charge_time = Data().explore_info->charge_time,
        .crystal_speed_percent = city.crystal_speed_percent,
        .alloy_speed_percent = city.alloy_speed_percent,
        .black_coin = base.black_coin,
    });
}

void Player::PushOwedResources() const {
    if (Saved().Number(kSnapshotOwed)) {
        Push(CmdNoticeSourceChange{.source_change_info = Resources()});
    }
}

int Player::ItemCount(int itemId) const {
    for (const Ptr<DBItemInfo>& item : Data().pack_info->item_list) {
        if (item->item_id == itemId) {
            return item->item_num;
        }
    }
    return 0;
}

// Also serves for taking, with a negative count. Keeps one entry per item id and none with a count
// of 0, which ItemCount relies on when it stops at the first match. Holding 3, a count of -3
// removes the entry and returns a record with 0 left; -4 is refused before the bag changes.
Ptr<DBItemInfo> Player::AddItem(int itemId, int count) const {
    List<Ptr<DBItemInfo>>& bag = Data().pack_info->item_list;
    const auto isItem = [&](const Ptr<DBItemInfo>& item) { return item->item_id == itemId; };
    const DBItemInfo left{.item_id = itemId, .item_num = ItemCount(itemId) + count};
    Require(left.item_num >= 0, Result::NotEnoughItems);
    if (left.item_num == 0) {
        bag.RemoveAll(isItem);
    } else if (const Ptr<DBItemInfo> held = bag.Find(isItem)) {
        *held = left;
    } else {
        bag.Add(New<DBItemInfo>(left));
    }
    // A separate copy, so later changes to the bag do not alter a reply that carries it.
    return New<DBItemInfo>(left);
}

Ptr<DBItemInfo> Player::TakeItem(int itemId, int count) const {
    // A negative count would turn into a gift in AddItem.
    Require(count > 0);
    return AddItem(itemId, -count);
}

Awards Player::Grant(const Awards& awards) const {
    for (const Ptr<AwardInfo>& award : awards) {
        Grant(*award);
    }
    return awards;
}

void Player::Grant(const AwardInfo& award) const {
    switch (award.type) {
    case AwardType::AWARD_RES: Gain(Cost::OfResource(award.id, award.param)); break;
    case AwardType::AWARD_CASH: Gain({.cash = award.param}); break;
    case AwardType::AWARD_BLACK: Gain({.blackCoin = award.param}); break;
    case AwardType::AWARD_ITEM: AddItem(award.id, award.param); break;
    // A negative amount counts as 0; cast to unsigned as it is, it would become a huge one.
    case AwardType::AWARD_EXP: Base().xp += static_cast<uint64_t>(std::max(award.param, 0)); break;
    case AwardType::AWARD_VIP: Base().vip += std::max(award.param, 0); break;
    case AwardType::AWARD_UNION:
        // The client shows it as the alliance's gift but does not put it in its bag by itself.
        AddItem(award.id, award.param);
        Push(CmdNoticeChangeAward{
            .award_info = {Share(AwardInfo{.type = AwardType::AWARD_ITEM, .id = award.id, .param = award.param})}});
        break;
    case AwardType::AWARD_USER_ICON:
        if (List<int>& portraits = Data().user_pic_info->pic_ids; !portraits.Contains(award.id)) {
            portraits.Add(award.id);
        }
        break;
    default: break;
    }
    // Reached for types the switch does not handle, too. Hooks see the stock and bag as already
    // changed, and a type without hooks gets an empty list here.
    m_World->Rules().m_Awards[award.type].Run(*this, award);
}

Ptr<ProgressInfo> Player::StartJob(ProgressType type, std::string param, int64_t seconds) const {
    const auto job = New<ProgressInfo>(ProgressInfo{
        .progress_inst = NextId("job"),
        .begin = Now(),
        .totaltime = static_cast<uint32_t>(seconds),
        .type = type,
        .param = std::move(param),
    });
    // The list and the caller share this record. Even a job of 0 seconds is not finished here but
    // by the next FinishDueJobs.
    Jobs().Add(job);
    return job;
}

Ptr<ProgressInfo> Player::Job(int inst) const {
    const Ptr<ProgressInfo> found = Jobs().Find([&](const auto& job) { return job->progress_inst == inst; });
    Require(bool(found), Result::NotFound);
    return found;
}

Ptr<ProgressInfo> Player::FindJob(ProgressType type, std::string_view param) const {
    return Jobs().Find([&](const auto& job) { return job->type == type && (param.empty() || job->param == param); });
}

int64_t Player::SecondsLeft(const ProgressInfo& job) const {
    // A stopped job has its clock frozen at `stop_time`. For a running one with begin 1000,
    // totaltime 600 and speedtime 100, at time 1200 there remain 600 - (200 + 100) = 300 seconds.
    const int64_t reached = job.stop_flag == 1 ? job.stop_time : Now();
    return std::max<int64_t>(0, job.totaltime - (reached - job.begin + job.speedtime));
}

void Player::SpeedUp(const Ptr<ProgressInfo>& job, int64_t seconds) const {
    // Capped at what is left: 500 seconds spent on a job with 300 to go add 300. The call below
    // then finishes whatever jobs of the player are due, though a stopped one stays even with no
    // time left.
    job->speedtime += static_cast<int>(std::min(seconds, SecondsLeft(*job)));
    FinishDueJobs();
}

Ptr<ProgressInfo> Player::CancelJob(int inst) const {
    const Ptr<ProgressInfo> job = Job(inst);
    Jobs().Remove(job);
    // The type is changed on a copy, so the record that others may still hold keeps its real type.
    const auto deletion = New<ProgressInfo>(*job);
    deletion->type = ProgressType::DeleteProgress;
    return deletion;
}

void Player::FinishDueJobs() const {
    const auto isDue = [&](const auto& job) { return job->stop_flag != 1 && SecondsLeft(*job) == 0; };
    // Searches afresh each round because hooks may start, speed up or cancel jobs. Removing the
    // job before its hooks run keeps a nested call, such as through SpeedUp, from finishing it
    // twice.
    while (const Ptr<ProgressInfo> job = Jobs().Find(isDue)) {
        Jobs().Remove(job);
        m_World->Rules().m_JobsDone[job->type].Run(*this, *job);
    }
}

void Player::CatchUp() const {
    // Comes first so that the tick hooks find the results of finished jobs in place.
    FinishDueJobs();
    m_World->Rules().m_Tick.Run(*this);
}

void Player::Did(std::string_view deed, int subject, int64_t amount) const {
    m_World->Rules().m_Deeds[std::string(deed)].Run(*this, subject, amount);
}

void Player::Send(const Ptr<CsInfo>& envelope, bool isReply) const {
    // Stamps the receiver into the caller's envelope. It is encoded at once, so the same envelope
    // can be sent to several players in turn.
    envelope->id = m_Uin;
    m_World->Post({m_Uin, static_cast<int>(envelope->cmd), isReply, Encode(*envelope)});
}

void Player::Send(const Ptr<CSChatInfo>& envelope, bool isReply) const {
    envelope->id = m_Uin;
    m_World->Post({m_Uin, static_cast<int>(envelope->cmd), isReply, Encode(*envelope)});
}

} // namespace zen::sandbox
