#include "engine/render/Screen.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/HitTest.h"
#include "journeys/runner/Gestures.h"
#include "journeys/runner/Target.h"
#include "journeys/runner/Verbs.h"

namespace zen::journey {
namespace {

constexpr int kLongestRest = 12;
constexpr float kFaultChance = 0.02f;
constexpr float kHealChance = 0.1f;
constexpr int kTriesForAnOpenTarget = 30;

const List<std::string> kTexts{
    "a",
    "42",
    "-1",
    "99999999999999999999",
    " ",
    "Nova Fleet",
    "<b><size=900>x",
    "#0# {0} %s",
    "星舰😀",
    std::string(300, 'W'),
};

template <class T>
T Pick(RandomSource& random, const List<T>& items) {
    return items[random.Range(0, items.Count())];
}

Vec2 Anywhere(RandomSource& random) {
    const float x = random.Unit();
    return Vec2(x, random.Unit()) * Screen::Size();
}

/// On something that takes touches and is not covered, if there is such a thing.
Vec2 OnATarget(RandomSource& random) {
    const List<Ref<Node>> targets = HitTest::Targets();
    for (int i = 0; i < kTriesForAnOpenTarget && !targets.Empty(); ++i) {
        const Ref<Node> target = Pick(random, targets);
        const std::optional<Rect> rect = HitTest::VisibleRect(*target);
        if (rect && HitTest::Top(rect->Center()) == target) return rect->Center();
    }
    return Anywhere(random);
}

/// Whether the player can still touch anything at all.
bool HasAnOpenTarget() {
    for (const Ref<Node>& target : HitTest::Targets()) {
        const std::optional<Rect> rect = HitTest::VisibleRect(*target);
        if (rect && HitTest::Top(rect->Center()) == target) return true;
    }
    return false;
}

void Act(Session& session, RandomSource& random) {
    const int roll = random.Range(0, 100);
    if (EventRouter::Focused() && roll < 50) {
        TypeText(session, Pick(random, kTexts));
    } else if (roll < 68) {
        Press(session, OnATarget(random));
    } else if (roll < 80) {
        Press(session, Anywhere(random));
    } else if (roll < 90) {
        const Vec2 from = OnATarget(random);
        Drag(session, from, Anywhere(random));
    } else if (roll < 92) {
        const Vec2 centre = Anywhere(random);
        Pinch(session, centre, random.Range(0.4f, 2.5f));
    } else {
        Strike(session, Key::Back);
    }
}

void Misbehave(sandbox::Sandbox& servers, RandomSource& random) {
    using sandbox::Fault;
    using sandbox::Result;
    if (random.Chance(kHealChance)) servers.ClearFaults();
    if (!random.Chance(kFaultChance)) return;
    servers.AddFault({.kind = Pick<Fault::Kind>(random, {Fault::Refuse, Fault::Refuse, Fault::Stall, Fault::Drop}),
                      .result = static_cast<int>(Pick<Result>(random, {Result::Quiet, Result::NotAllowed}))});
}

} // namespace

void Monkey(Session& session, const Step& step) {
    const bool withFaults = step.HasArg(2) && step.Arg(2) == "faults";
    int& done = session.GetProgress().monkeySteps;
    RandomSource random(static_cast<uint64_t>(step.Int(0)) << 32 | done);
    session.Start();
    while (done < step.Int(1)) {
        ++done;
        if (withFaults) Misbehave(session.Servers(), random);
        Act(session, random);
        session.Pass(random.Range(0, kLongestRest) * Session::kFrame);
        CheckForRawKeys();
        if (session.HasQuit()) return session.Stop();
    }
    done = 0;
    if (withFaults) session.Servers().ClearFaults();
    // However it was left, the screen must still be usable.
    session.Await([] { return HasAnOpenTarget() ? "" : "nothing on the screen takes a touch"; });
}

} // namespace zen::journey
