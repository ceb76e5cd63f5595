/*
 * Shortens and cancels timed jobs, prices instant completion and runs the alliance's help. Items
 * and free finishes lead to `ApplySaving`, which `Items.cpp` also uses for batches. Help requests
 * live in the player's saved records: `AskForHelp` adds one, and `ReceiveHelp`, run on each tick,
 * adds helpers until the request is full and removes it once its job is gone.
 */
#include "sandbox/features/Jobs.h"

#include "sandbox/Features.h"
#include "sandbox/features/Bonuses.h"
#include "sandbox/features/Items.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

constexpr int kCashResource = 5;
constexpr int kResearchHelp = 2;
constexpr int kHelpOpen = 1;
constexpr int kHelpClosed = 2;
constexpr int kMostHelpers = 5;
constexpr int kSecondsBetweenHelpers = 5;
constexpr int kSecondsSavedByHelp = 60;

int64_t FreeSeconds(const Player& player) {
    return Table::Param("free_build_time").Long() + Bonus(player, Table::Param("build_time_reduce_func").Ints());
}

} // namespace

// Training is the one type whose surplus carries over to the next job in the same shipyard. With
// 500 seconds to spend and 200 left on the first job, 300 go on to the next. For other types the
// whole saving goes to the one job.
void ApplySaving(const Player& player, Ptr<ProgressInfo> job, int64_t seconds) {
    if (job->type != ProgressType::TraningProgrss) return player.SpeedUp(job, seconds);
    const std::string shipyard = job->param;
    while (job && seconds > 0) {
        // Measured before `SpeedUp`, which changes the time left.
        const int64_t used = std::min(seconds, player.SecondsLeft(*job));
        player.SpeedUp(job, seconds);
        // A job with no time left uses nothing up, so without this exit the loop could find the
        // same job forever.
        if (used == 0) return;
        seconds -= used;
        job = player.FindJob(ProgressType::TraningProgrss, shipyard);
    }
}

namespace {

void SpeedUp(const CmdReqProgressSpeed& req, CmdRspProgressSpeed& rsp, Player& player) {
    const Ptr<ProgressInfo> job = player.Job(req.progress_inst_id);
    int64_t seconds = player.SecondsLeft(*job);
    // No item means a free finish, open to building jobs whose remaining time is within the free
    // allowance: with 300 free seconds, 300 left passes and 301 is refused. The saving is then all
    // the time left.
    if (req.item_id == 0) {
        Require(job->type == ProgressType::BuildProgress && seconds <= FreeSeconds(player), Result::NotReady);
    } else {
        // Checks the item against the job before `SpendItem` takes or buys one, so a mismatch
        // costs nothing.
        seconds = SecondsSavedBy(req.item_id, *job);
        rsp.item_id = req.item_id;
        rsp.item_num = SpendItem(player, req.item_id)->item_num;
        player.Did("speed-up", static_cast<int>(job->type), seconds);
    }
    ApplySaving(player, job, seconds);
    // `ApplySaving` received its own copy of the pointer, so this is still the requested job even
    // if the surplus moved on to another.
    rsp.progress_info = job;
    rsp.svr_time = player.Now();
}

void Stop(const CmdReqProgressStop& req, CmdRspProgressStop& rsp, Player& player) {
    player.Did(kJobCancelled, player.Job(req.progress_inst_id)->progress_inst);
    rsp.del_progress = player.CancelJob(req.progress_inst_id);
    player.FillTotals(rsp);
}

/// The player's own requests for help. Each one's `param` is the instance of its job.
List<Ptr<UnionHelpInfo>>& HelpRequests(const Player& player) {
    return player.Saved().Records<UnionHelpInfo>("jobs.help");
}

void Announce(const Player& player, const Ptr<UnionHelpInfo>& help, int change) {
    player.Push(CmdRspUnionSpeedListChange{.change_info_list = {Share(UnionSpeedChangeInfo{help, change})}});
}

// Research jobs are keyed by the requested id, building jobs by the building's position, so the
// instance is translated first. Any type other than `kResearchHelp` is treated as a building.
Ptr<ProgressInfo> JobToHelp(const CmdReqUnionNeedSpeed& req, const Player& player) {
    if (req.type == kResearchHelp) return player.FindJob(ProgressType::ReseacheProgress, std::to_string(req.id));
    return player.FindJob(ProgressType::BuildProgress, std::to_string(BuildingWithInst(player, req.id)->pos));
}

void AskForHelp(const CmdReqUnionNeedSpeed& req, CmdRspUnionNeedHelp& rsp, Player& player) {
    Require(player.Data().union_user_info->union_id > 0, Result::NotAllowed);
    const Ptr<ProgressInfo> job = JobToHelp(req, player);
    Require(bool(job), Result::NotFound);
    Require(job->helpflag == 0, Result::AlreadyDone);
    // The flag lets each job ask for help just once.
    job->helpflag = 1;
    rsp.progress_info = job;

    const auto help = HelpRequests(player).Add(Share(UnionHelpInfo{
        .uin = player.Uin(),
        .type = req.type,
        .id = req.id,
        .max_num = kMostHelpers,
        .inst = static_cast<int>(++player.GetWorld().Saved().Number("alliance.help-id")),
        .param = job->progress_inst,
        .end_time = job->begin + job->totaltime,
    }));
    // Restarts the wait, so the first helper comes at least 5 seconds after the request. The time
    // is shared, so a new request also delays help for older ones.
    player.Saved().Number("jobs.last-help") = player.Now();
    Announce(player, help, kHelpOpen);
}

/// A member who has not helped yet; empty when there is none or the request is full.
Ptr<DBUnionUser> NextHelper(const Player& player, const UnionHelpInfo& help) {
    const Ptr<DBUnionData> alliance = player.Login().union_data;
    if (!alliance || help.uin_list.Count() >= help.max_num) return nullptr;
    return alliance->user_list.Find([&](const Ptr<DBUnionUser>& member) {
        return member->user_id != player.Uin() && !help.uin_list.Contains(member->user_id);
    });
}

/// The other members lend a hand one after another.
void ReceiveHelp(Player& player) {
    if (HelpRequests(player).Empty()) return;
    int64_t& lastHelp = player.Saved().Number("jobs.last-help");
    // One round per interval, in which each open request gains at most one helper. Five helpers at
    // 60 seconds save up to 300 seconds per job.
    if (player.Now() < lastHelp + kSecondsBetweenHelpers) return;
    lastHelp = player.Now();

    for (const Ptr<UnionHelpInfo>& help : HelpRequests(player)) {
        const auto job = player.Data().progress_info->progress_info.FindBy(&ProgressInfo::progress_inst, help->param);
        // The job has ended, so its request is closed. A full request stays listed until then.
        if (!job) {
            HelpRequests(player).Remove(help);
            Announce(player, help, kHelpClosed);
        } else if (const Ptr<DBUnionUser> helper = NextHelper(player, *help)) {
            help->uin_list.Add(helper->user_id);
            Announce(player, help, kHelpOpen);
            // `JobToHelp` finds just research and building jobs, so no surplus has to carry over
            // and `ApplySaving` is not needed.
            player.SpeedUp(job, kSecondsSavedByHelp);
            player.Push(CmdRspProgressChange{.progress_list = {job}});
        }
    }
}

} // namespace

// The saving of a single item; batches multiply it by their count. Items with "time_reduce" fit
// any job, those with "repair_time_reduce" just repairs.
int64_t SecondsSavedBy(int itemId, const ProgressInfo& job) {
    const bool isRepair = job.type == ProgressType::RepairProgrss;
    Require(ItemDoes(itemId, "time_reduce") || (isRepair && ItemDoes(itemId, "repair_time_reduce")),
            Result::NotAllowed);
    return Table::Named("items_c").At(itemId)["item_param1"].Long();
}

Cost InstantPrice(const Player& player, const Cost& cost, int64_t seconds) {
    constexpr float kWhole = 10000;
    Cost price = BuyMissing(cost, player.Stock());
    price.cash += CashForTime(seconds);
    const int64_t share = Bonus(player, Table::Param("gec_discount_func").Ints(), About{.resource = kCashResource});
    // The share is the part still paid, in ten-thousandths, not the part taken off: 8,000 turns
    // 1,000 into 800. It covers both the missing resources and the time, and without a positive
    // share the price stays whole.
    if (share > 0) price.cash = ToLong(static_cast<float>(price.cash) * (static_cast<float>(share) / kWhole));
    return price;
}

void AddJobs(Rulebook& rules) {
    rules.On(SpeedUp);
    rules.On(Stop);
    rules.On(AskForHelp);
    rules.OnTick(ReceiveHelp);
}

} // namespace zen::sandbox
