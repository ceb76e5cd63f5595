/*
 * Runs the station's research, at once for an instant price or as a timed job. What is known is
 * kept as one entry for each line, holding the row reached, and rows of a line are compared by id.
 * A job carries its row id as its subject, from which finishing and cancelling find the row again.
 * Both ways of researching end in Complete, whereas seeds call Learn directly and then tell the
 * client once.
 */
#include "sandbox/features/Research.h"

#include "sandbox/Features.h"
#include "sandbox/features/Bonuses.h"
#include "sandbox/features/Jobs.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

constexpr int kResearchSpeedEffect = 5;
constexpr int kResearchCostEffect = 70;
constexpr int kLaboratorySpeedEffect = 73;
constexpr int kResearchBan = 703;

const Row& RowOf(int id) { return Table::Named("tech_c").At(id); }
// Makes the record if there is none yet, so callers can use the result without a null check.
const Ptr<ReseachInfo>& State(const Player& player) {
    player.Data().building_info->reseach_info.Ensure();
    return player.Data().building_info->reseach_info;
}

// Null while nothing in the row's line has been learned.
Ptr<ReaeachClassInfo> LineOf(const Player& player, const Row& row) {
    return State(player)->id_list.FindBy(&ReaeachClassInfo::class_type, row["tech_subtype"].Int());
}

Cost PriceOf(const Player& player, const Row& row) {
    return Lowered(Cost::FromList(row["tech_costres"]), Bonus(player, {kResearchCostEffect}));
}

/// The client takes the last entry for the one that has just been finished.
void Learn(const Player& player, const Row& row) {
    // Removing the old entry and adding a new one keeps one entry per line and also moves the line
    // to the end of the list.
    State(player)->id_list.Remove(LineOf(player, row));
    State(player)->id_list.Add(Share(ReaeachClassInfo{.class_type = row["tech_subtype"].Int(), .id = row.Id()}));
}

void Complete(const Player& player, const Row& row) {
    Learn(player, row);
    player.Resources();
    player.Did("research", row.Id());
}

void RequirePrerequisites(const Player& player, const Row& row) {
    Require(!RunningBuff(player, kResearchBan), Result::NotAllowed);
    Require(!HasResearch(player, row.Id()), Result::AlreadyDone);
    // Levels of a line have consecutive ids, so the level before is the id less one; level 1 has
    // none before it.
    Require(row["tech_level"].Int() == 1 || HasResearch(player, row.Id() - 1), Result::LevelTooLow);
    for (const int id : row["tech_prebuild"].Ints()) Require(HasBuilding(player, id), Result::LevelTooLow);
    for (const int id : row["tech_pretech"].Ints()) Require(HasResearch(player, id), Result::LevelTooLow);
}

void Research(const CmdReqReseach& req, CmdRspReseach& rsp, Player& player) {
    const Row& row = RowOf(req.id);
    const int64_t seconds = row["tech_costtime"].Long();
    const Ptr<ProgressInfo> running = player.FindJob(ProgressType::ReseacheProgress);
    RequirePrerequisites(player, row);
    if (req.use_time == 0) {
        // An instant purchase may go ahead beside a running job, but not for the row that the job
        // is already researching.
        Require(!running || SubjectOf(*running) != req.id, Result::Busy);
        // Priced from the full table time; the speed bonuses shorten only the timed way below.
        player.Pay(InstantPrice(player, PriceOf(player, row), seconds));
        Complete(player, row);
    } else {
        Require(!running, Result::Busy);
        player.Pay(PriceOf(player, row));
        const int64_t speed = Bonus(player, {kResearchSpeedEffect, kLaboratorySpeedEffect});
        rsp.progress_info =
            player.StartJob(ProgressType::ReseacheProgress, std::to_string(req.id), Lowered(seconds, speed));
    }
    rsp.id = req.id;
    player.FillTotals(rsp);
}

void Report(const CmdReqReseachInfo&, CmdRspReseachInfo& rsp, Player& player) {
    rsp.reseach_info = State(player);
    player.FillTotals(rsp);
}

void FinishResearch(Player& player, const ProgressInfo& job) { Complete(player, RowOf(SubjectOf(job))); }

/// Half of the price comes back.
void AbandonResearch(Player& player, int jobInst, int64_t) {
    const Ptr<ProgressInfo> job = player.Job(jobInst);
    // The deed is told for cancelled jobs of other kinds too, hence the test of the type. The
    // price is worked out anew, with the bonuses that hold at the time of cancelling.
    if (job->type == ProgressType::ReseacheProgress) player.Gain(PriceOf(player, RowOf(SubjectOf(*job))) / 2);
}

void Tell(const Player& player) {
    player.Push(CmdRspReseachInfo{.reseach_info = State(player), .source_change_info = player.Resources()});
}

/// research ROW...
void SeedResearch(Player& player, const SeedArgs& args) {
    // The last row named for a line wins, so naming a lower level after a higher one sets the line
    // back.
    for (size_t i = 0; i < args.Count(); ++i) Learn(player, RowOf(args[i].Int()));
    Tell(player);
}

/// A full station knows the roots of the tree to the end, and still has something to find out further up.
void SeedVeteran(Player& player) {
    constexpr int kLinesPerTab = 100;
    constexpr int kLevelsAndLines = 8;
    for (const Row& row : Table::Named("tech_c").Rows()) {
        if (row["tech_subtype"].Int() % kLinesPerTab + row["tech_level"].Int() <= kLevelsAndLines) Learn(player, row);
    }
    Tell(player);
}

void SeedEverything(Player& player) {
    for (const Row& row : Table::Named("tech_c").Rows()) Learn(player, row);
    Tell(player);
}

} // namespace

bool HasResearch(const Player& player, int rowId) {
    const Ptr<ReaeachClassInfo> line = LineOf(player, RowOf(rowId));
    // A higher row of the same line implies the lower ones, which relies on ids rising with the
    // level.
    return line && line->id >= rowId;
}

void AddResearch(Rulebook& rules) {
    rules.On(Research);
    rules.On(Report);
    rules.OnJobDone(ProgressType::ReseacheProgress, FinishResearch);
    rules.OnDeed(std::string(kJobCancelled), AbandonResearch);
    rules.Seed("research", SeedResearch);
    rules.Seed("all-research", SeedEverything);
    rules.Seed("full-station", SeedVeteran);
}

} // namespace zen::sandbox
