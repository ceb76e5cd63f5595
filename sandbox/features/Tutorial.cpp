#include "sandbox/Features.h"
#include "sandbox/features/Station.h"

namespace zen::sandbox {
namespace {

/// What a player who has been through the tutorial has recorded: each lesson that would otherwise come up by itself,
/// the galaxy prompt, and the lesson whose record ends the new-player tutorial.
constexpr int kFinishedTutorial[] = {1, 2, 4, 5, 6, 7, 8, 11, 13, 24};

void FinishTutorialStep(const CmdReqGuideSet& req, Player& player) {
    List<int>& steps = player.Base().step_list;
    if (!steps.Contains(req.guide_id)) steps.Add(req.guide_id);
}

void RecordTutorial(Player& player) {
    if (!player.GetWorld().NewPlayersKnowTheGame()) return;
    for (const int step : kFinishedTutorial) player.Base().step_list.Add(step);
}

/// tutorial new: the player is as the game server makes one, with nothing recorded and the station where the
/// tutorial begins. Only before the login.
void SeedNewcomer(Player& player, const SeedArgs& args) {
    Require(args[0].Text() == "new");
    player.Base().step_list.Clear();
    SeedFreshStation(player);
}

} // namespace

void AddTutorial(Rulebook& rules) {
    rules.On(FinishTutorialStep);
    rules.OnNewPlayer(RecordTutorial);
    rules.Seed("tutorial", SeedNewcomer);
}

} // namespace zen::sandbox
