/*
 * Gives scripts the verbs that check what the client did: what is on the screen, which requests
 * and downloads went out, what was logged or stored. The waiting checks hand Session::Await a
 * function that returns an empty text once the check holds and otherwise says what is wrong.
 * Requests and downloads stay in the session until a check takes one out or `forget` clears both
 * lists. AddCheckingVerbs enters the functions in the table from which Live calls them.
 */
#include "base/Strings.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "journeys/runner/Messages.h"
#include "journeys/runner/Target.h"
#include "journeys/runner/Verbs.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "sandbox/FieldPath.h"

namespace zen::journey {
namespace {

/// Lets fades and slides finish, whether or not anything is drawn.
constexpr double kShotDelay = 0.7;
constexpr int kRequestsShown = 6;

void See(Session& session, const Step& step) {
    const Target target(step.args);
    session.Await([&] { return target.Find().Empty() ? target.Name() + " is not on the screen" : ""; });
}

void Gone(Session& session, const Step& step) {
    const Target target(step.args);
    session.Await([&] { return target.Find().Empty() ? "" : target.Name() + " is still on the screen"; });
}

void AwaitScene(Session& session, const Step& step) {
    session.Await([&] { return Scene::ActiveName() == step.Arg(0) ? "" : "the scene is " + Scene::ActiveName(); });
}

int FindRequest(Session& session, const Step& step) {
    // The number is thrown away; the call is here to throw for an unknown command. With no
    // requests yet, Matches never runs, so a misspelt name would otherwise let `unsent` pass.
    CommandNamed(step.Arg(0));
    return session.Requests().FindIndex([&](const Request& request) { return Matches(request, step); });
}

void Sent(Session& session, const Step& step) {
    try {
        session.Await([&] { return FindRequest(session, step) < 0 ? "no such request was sent" : ""; });
    } catch (const Error& error) {
        const List<Request> latest =
            session.Requests().Slice(session.Requests().Count() - kRequestsShown, kRequestsShown);
        Fail("{}\nThe latest requests:\n{}", error.what(), Join(latest.Map(Describe), "\n"));
    }
    // Takes the request out, so that a second `sent` for the same command needs a second request.
    session.Requests().RemoveAt(FindRequest(session, step));
}

void Unsent(Session& session, const Step& step) {
    // Looks once and does not wait, so it speaks only of requests up to now. One left from earlier
    // steps counts too, unless `sent` or `forget` removed it.
    if (const int index = FindRequest(session, step); index >= 0)
        Fail("It was sent: {}", Describe(session.Requests()[index]));
}

int FindDownload(Session& session, const Step& step) {
    return session.Downloads().FindIndex([&](const std::string& path) { return Contains(path, step.Arg(0)); });
}

void Fetched(Session& session, const Step& step) {
    session.Await([&] { return FindDownload(session, step) < 0 ? "nothing of that name was fetched" : ""; });
    session.Downloads().RemoveAt(FindDownload(session, step));
}

void Unfetched(Session& session, const Step& step) {
    if (const int index = FindDownload(session, step); index >= 0) Fail("{} was fetched", session.Downloads()[index]);
}

void Forget(Session& session, const Step&) {
    session.Requests().Clear();
    session.Downloads().Clear();
}

void State(Session& session, const Step& step) {
    session.Await([&]() -> std::string {
        if (!IsPlayerLoggedIn()) return "nobody is logged in";
        const CUserData& data = *LoginService::GetInstance()->LoginInfo()->home_user_data;
        const std::string value = sandbox::GetField(CUserData::kType, &data, step.Arg(0));
        return value == step.Arg(1) ? "" : fmt::format("the value is \"{}\"", value);
    });
}

/// A stored preference, read as the text that was written: a number, or a string.
void Prefers(Session& session, const Step& step) {
    session.Client();
    session.Await([&]() -> std::string {
        const std::string& key = step.Arg(0);
        if (!Preferences::HasKey(key)) return "it is not stored";
        constexpr int kNoInteger = std::numeric_limits<int>::min();
        const int integer = Preferences::GetInt(key, kNoInteger);
        // An unquoted number that is not stored as an integer yields the default above and is read
        // as a float. For a wanted 0.5, a stored 0.500004 passes, being 4e-6 off, and 0.50002
        // fails, being 2e-5 off.
        if (!step.args[1].quoted && integer == kNoInteger) {
            // A value set by a touch passes through the camera, which leaves it a few ulps off the round number.
            const float stored = Preferences::GetFloat(key);
            const std::optional<float> wanted = ParseFloat(step.Arg(1));
            constexpr float kTouchPrecision = 1e-5f;
            if (wanted && std::abs(stored - *wanted) <= kTouchPrecision) return "";
            return fmt::format("the value is \"{}\"", stored);
        }
        // Quotes in the script choose the stored type. Both are compared as text, so an unquoted
        // 05 does not match a stored 5.
        const std::string value = step.args[1].quoted ? Preferences::GetString(key) : std::to_string(integer);
        return value == step.Arg(1) ? "" : fmt::format("the value is \"{}\"", value);
    });
}

void Logged(Session& session, const Step& step) {
    // TakeLine moves past the line it finds, so successive `logged` steps must name lines in the
    // order they were logged.
    session.Await([&] { return session.Logs().TakeLine(step.Arg(0)) ? "" : "no such line was logged"; });
}

void Agree(Session& session, const Step& step) {
    if (!step.HasArg(0)) return AwaitAgreement(session);
    // Any word but "off" turns the check on. Live reads the flag at the end of the script, and it
    // outlasts a restart because Progress is shared between lives.
    session.GetProgress().checksAgreement = step.Arg(0) != "off";
}

void Shot(Session& session, const Step& step) {
    const std::string& name = step.Arg(0);
    // Time passes whether or not shots are kept, so a script plays the same with and without them.
    session.Pass(kShotDelay);
    if (session.KeepsShots()) fmt::print("{}\n", session.Shoot(name).string());
}

void DumpVerb(Session& session, const Step& step) {
    session.Pass(kShotDelay);
    fmt::print("{}\n", step.source);
    if (!step.HasArg(0)) return fmt::print("{}", DescribeScreen(Scene::Top()));
    for (const Ref<Node>& node : Target(step.args).Find()) fmt::print("{}", DescribeScreen(*node));
}

} // namespace

void AddCheckingVerbs(Verbs& verbs) {
    verbs["see"] = See;
    verbs["gone"] = Gone;
    verbs["scene"] = AwaitScene;
    verbs["sent"] = Sent;
    verbs["unsent"] = Unsent;
    verbs["fetched"] = Fetched;
    verbs["unfetched"] = Unfetched;
    verbs["forget"] = Forget;
    verbs["state"] = State;
    verbs["prefers"] = Prefers;
    verbs["logged"] = Logged;
    // Has to stand before the step that causes the error: LogWatch compares an error with the
    // expected ones only as it is logged.
    verbs["expect-error"] = [](Session& session, const Step& step) { session.Logs().Expect(step.Arg(0)); };
    verbs["agree"] = Agree;
    verbs["shot"] = Shot;
    verbs["dump"] = DumpVerb;
}

} // namespace zen::journey
