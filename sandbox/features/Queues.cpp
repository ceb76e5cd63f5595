#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

/// job KIND SUBJECT SECONDS: a job of the station that is under way. KIND is "research" (SUBJECT a research row that
/// is finished when the job ends) or "repair" (SUBJECT unused).
void SeedJob(Player& player, const SeedArgs& args) {
    const std::string kind(args[0].Text());
    const ProgressType type = kind == "research" ? ProgressType::ReseacheProgress : ProgressType::RepairProgrss;
    Require(kind == "research" || kind == "repair", Result::NotFound);
    const Ptr<ProgressInfo> job = player.StartJob(type, std::string(args[1].Text()), args[2].Int());
    player.Push(CmdRspProgressChange{.progress_list = {job}});
}

} // namespace

void AddQueues(Rulebook& rules) { rules.Seed("job", SeedJob); }

} // namespace zen::sandbox
