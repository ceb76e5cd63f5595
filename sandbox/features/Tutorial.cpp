#include "sandbox/Features.h"
#include "sandbox/features/Fleets.h"
#include "sandbox/features/Heroes.h"
#include "sandbox/features/StarCloud.h"
#include "sandbox/features/Station.h"
#include "sandbox/features/TutorialGalaxy.h"

namespace zen::sandbox {
namespace {

/// What a player who has been through the tutorial has recorded: each lesson that would otherwise come up by itself,
/// the galaxy prompt, and the lesson whose record ends the new-player tutorial.
constexpr int kFinishedTutorial[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15, 16, 19, 20, 23, 24, 25, 27, 28};

void FinishTutorialStep(const CmdReqGuideSet& req, CmdRspGuideSet& rsp, Player& player) {
    List<int>& steps = player.Base().step_list;
    rsp.guide_id = req.guide_id;
    if (steps.Contains(req.guide_id)) return;
    steps.Add(req.guide_id);
    // The bands of the tutorial galaxy carry the marks of the lessons still ahead.
    TellTutorialPirates(player);
}

void RecordTutorial(Player& player) {
    if (!player.GetWorld().NewPlayersKnowTheGame()) return;
    for (const int step : kFinishedTutorial) player.Base().step_list.Add(step);
}

constexpr int kLastNewPlayerLesson = 13;

/// tutorial new: the player is as the game server makes one, with no lesson recorded, the station where the
/// tutorial begins, in the tutorial galaxy, and the first captain. tutorial jumped: every lesson up to the move out of
/// the tutorial galaxy is recorded, the station stands outside it, and the galaxy prompt is still due. tutorial done
/// N: lesson N is recorded as well. Only before the login.
void SeedNewcomer(Player& player, const SeedArgs& args) {
    List<int>& steps = player.Base().step_list;
    if (args[0].Text() == "done") {
        if (!steps.Contains(args[1].Int())) steps.Add(args[1].Int());
        return;
    }
    if (args[0].Text() == "moved") {
        player.Base().position = FirstStationPlace();
        ForgetResourceNodes(player);
        ForgetTutorialGalaxy(player);
        return;
    }
    if (args[0].Text() == "jumped") {
        steps.Clear();
        for (const int step : kFinishedTutorial) {
            if (step <= kLastNewPlayerLesson) steps.Add(step);
        }
        return;
    }
    Require(args[0].Text() == "new");
    steps.Clear();
    StartInTutorialGalaxy(player);
    SeedFreshStation(player);
    GiveFirstCaptain(player);
}

} // namespace

void AddTutorial(Rulebook& rules) {
    rules.On(FinishTutorialStep);
    rules.OnNewPlayer(RecordTutorial);
    rules.Seed("tutorial", SeedNewcomer);
}

} // namespace zen::sandbox
