/*
 * Drives a sandbox world directly as one logged-in player. Requests, seeds and Pass all end in
 * Collect, which replaces the messages and the result of the step before, so a test reads them
 * before its next step.
 */
#include "support/game/SandboxPlayer.h"

#include "base/Strings.h"

namespace zen {

detail::OwnWorld::OwnWorld(const std::function<void(sandbox::Rulebook&)>& addFeatures)
    : world([] { return SandboxPlayer::kStartTime; }, addFeatures) {
    world.SetNewPlayersKnowTheGame(true);
}

void ApplySeed(sandbox::World& world, const std::string& seed, int uin) {
    const List<std::string> words = Words(seed);
    // The first word names the seed and the rest are its arguments: "cash 50" gives "cash" and
    // {"50"}.
    world.Seed(words[0], std::vector(words.begin() + 1, words.end()), uin);
}

SandboxPlayer::SandboxPlayer(const List<std::string>& seeds, const std::function<void(sandbox::Rulebook&)>& addFeatures)
    : OwnWorld(addFeatures), Player(world, sandbox::World::kFirstUin) {
    // Under 0 the seeds wait for the login below, so they must come first.
    for (const std::string& seed : seeds) ApplySeed(world, seed, 0);
    if (!LogIn()) Fail("The sandbox refused the login");
}

void SandboxPlayer::Seed(const std::string& seed) {
    ApplySeed(world, seed, Uin());
    Collect();
}

void SandboxPlayer::Pass(int64_t seconds) {
    world.Advance(seconds);
    world.Tick(Uin());
    Collect();
}

Ptr<CmdRspLogin> SandboxPlayer::LogIn() { return Ask<CmdRspLogin>(CmdReqLogin{.user_name = "test device"}); }

void SandboxPlayer::Handle(const Ptr<CsInfo>& request) {
    int uin = Uin();
    world.Handle(Clone(*request), uin);
    Collect();
}

void SandboxPlayer::Handle(const Ptr<CSChatInfo>& request) {
    // This overload of the world's Handle takes no player number, so the envelope has to carry it.
    request->id = Uin();
    world.Handle(Clone(*request));
    Collect();
}

void SandboxPlayer::Collect() {
    m_Received = world.TakeOutbox();
    // A step without a reply, such as a Pass, thus reads as Ok; with several replies the last one
    // decides.
    m_Result = sandbox::Result::Ok;
    for (const sandbox::Outgoing& message : m_Received) {
        if (!message.isReply) continue;
        m_Result = static_cast<sandbox::Result>(message.IsChat() ? Decode<CSChatInfo>(message.envelope)->result
                                                                 : Decode<CsInfo>(message.envelope)->result);
    }
}

} // namespace zen
