#include "base/Files.h"
#include "core/LM.h"
#include "engine/assets/Preferences.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "journeys/runner/Verbs.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "net/SocketWrapper.h"
#include "startup/ABLoader.h"
#include "startup/GameConfig.h"
#include "startup/scene/InitApplication.h"

namespace zen::journey {
namespace {

/// Long enough for everything that ticks once a second to notice a jump of the clock.
constexpr double kAfterSkip = 2;
/// Half the kills fall this early in a life, into the start-up.
constexpr float kStartUp = 4;

void Skip(Session& session, const Step& step) {
    if (!session.IsStarted()) {
        session.GetProgress().clock += step.Seconds(0);
        return;
    }
    session.Frame(step.Seconds(0));
    session.Pass(kAfterSkip);
}

void SetPaused(Session& session, bool paused) {
    session.Start();
    session.Client().GetEngine().GetStage().SetPaused(paused);
    session.Frame();
}

void Quits(Session& session, const Step&) {
    session.Await([&] { return session.HasQuit() ? "" : "the client is still running"; });
    session.Stop();
}

/// A name that ends in ".xml" is a file beside the script; any other is an asset's.
Ptr<Template> ReadLocalTemplate(const Step& step) {
    if (!step.Arg(0).ends_with(".xml")) return nullptr;
    const std::filesystem::path file = step.folder / step.Arg(0);
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Fail("Cannot read {}", file.string());
    return New<Template>(file.stem().string(), *text);
}

std::string SceneOf(Session& session, const Step& step) {
    session.Client();
    const Ptr<Template> local = ReadLocalTemplate(step);
    if (!local) return step.Arg(0);
    Scene::Define(local->Path(), local);
    return local->Path();
}

void Start(Session& session, const Step& step) {
    if (session.IsStarted()) Fail("The client runs already");
    if (!step.HasArg(0)) return session.Start();

    const std::string scene = SceneOf(session, step);
    // What the skipped start-up would have seen to.
    ABLoader::UsePackedBundles();
    LM::SetCURRENT_LANG(0);
    InitApplication::StartSceneServices();
    session.Start(scene);
}

void Load(Session& session, const Step& step) {
    session.Start();
    Scene::Load(SceneOf(session, step));
    session.Frame();
}

void Open(Session& session, const Step& step) {
    session.Start();
    const Ptr<Template> local = ReadLocalTemplate(step);
    (local ? local : Template::Load(step.Arg(0)))->Instantiate();
    session.Frame();
}

void Connect(Session& session, const Step&) {
    session.Start();
    const Ptr<LoginService> login = LoginService::GetInstance();
    const Ref<SocketWrapper> game = SocketWrapper::GetInstance();
    game->Connect(GameConfig::IP, GameConfig::PORT);
    session.Await([&] { return game->IsClosed() ? "the connection is not up" : ""; });
    login->ReqLogin("journey", "", 0);
    session.Await([&] { return login->InLoginStatus() ? "" : "the login has not succeeded"; });
}

/// "killed LIVES SEED WITHIN": the steps after this one are played in LIVES lives, each killed outright at a random
/// moment within WITHIN of its start (half of them in the start-up), sometimes with the sandbox's replies unread.
/// Each next life must come back to the station with the account that was online, agreeing with the sandbox.
void Killed(Session& session, const Step& step) {
    Progress& progress = session.GetProgress();
    if (progress.killStep < 0) {
        progress.killStep = progress.step;
        progress.livesToKill = step.Int(0);
        progress.account = session.Servers().OnlineUin();
    } else {
        session.Await([] {
            return Scene::ActiveName() == "StationScene" && IsPlayerLoggedIn() ? "" : "the station has not opened";
        });
        const int online = session.Servers().OnlineUin();
        if (progress.account && online != progress.account)
            Fail("After a kill, account {} is online in place of {}", online, progress.account);
        AwaitAgreement(session);
    }
    if (progress.livesToKill == 0) {
        progress.killStep = -1;
        return;
    }
    --progress.livesToKill;
    RandomSource random(static_cast<uint64_t>(step.Int(1)) << 32 | uint64_t(progress.livesToKill));
    const float within = std::max(kStartUp, float(step.Seconds(2)));
    progress.killAt =
        progress.clock + (random.Chance(0.5f) ? random.Range(0.f, kStartUp) : random.Range(kStartUp, within));
    progress.killMidTraffic = random.Chance(0.5f);
    session.Stop();
}

/// "developer": the client that starts next is a development build, with the game-master console.
void Developer(Session& session, const Step&) {
    if (session.IsStarted()) Fail("`developer` comes before the client starts");
    session.Client();
    GameConfig::diableGM = false;
}

void SetPreference(Session& session, const Step& step) {
    const std::string& value = step.Arg(1);
    session.Client();
    if (step.args[1].quoted) return Preferences::SetString(step.Arg(0), value);
    Preferences::SetInt(step.Arg(0), step.Int(1));
}

} // namespace

void AddLifeVerbs(Verbs& verbs) {
    verbs["pass"] = [](Session& session, const Step& step) { session.Pass(step.Seconds(0)); };
    verbs["skip"] = Skip;
    verbs["patience"] = [](Session& session, const Step& step) { session.GetProgress().patience = step.Seconds(0); };
    verbs["pause"] = [](Session& session, const Step&) { SetPaused(session, true); };
    verbs["resume"] = [](Session& session, const Step&) { SetPaused(session, false); };
    verbs["restart"] = [](Session& session, const Step&) { session.Stop(); };
    verbs["quits"] = Quits;
    verbs["start"] = Start;
    verbs["developer"] = Developer;
    verbs["load"] = Load;
    verbs["open"] = Open;
    verbs["connect"] = Connect;
    verbs["pref"] = SetPreference;
    verbs["killed"] = Killed;
}

} // namespace zen::journey
