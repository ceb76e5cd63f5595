/*
 * Fills the verb table with what a player does by hand: touches, drags, scrolling, typing and key
 * strokes. Verbs that aim at something on screen get its position from AwaitSpot, which lets
 * frames pass until the target stands still, and then hand the point to a gesture such as Press,
 * Drag or Pinch. The verbs keep nothing between steps; all lasting state is in the Session.
 */
#include "base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/HitTest.h"
#include "journeys/runner/Gestures.h"
#include "journeys/runner/Target.h"
#include "journeys/runner/Verbs.h"

namespace zen::journey {
namespace {

/// Pixels a frame; a button that only pulses or drifts counts as standing still.
constexpr float kStillness = 1.5f;
/// Something that never stands still is touched all the same after this many frames.
constexpr int kFramesToChase = 60;
// Counts for one direction, so a list that changes with every drag still ends the search after 4 *
// 60 = 240 drags.
constexpr int kMostScrolls = 60;
/// How much of a list one drag moves.
constexpr float kScrollShare = 0.45f;

List<Word> From(const Step& step, int first) { return step.args.Slice(first, step.args.Count()); }

// Compares the target's spot with the one from the look before, so even a motionless target costs
// a frame. A target that cannot be touched for a moment clears `last` and needs two fresh
// sightings. The point returned is the latest one.
Vec2 AwaitSpot(Session& session, const List<Word>& words, Spot (Target::*locate)() const = &Target::Touchable) {
    session.Start();
    const Target target(words);
    std::optional<Vec2> last;
    int chased = 0;
    session.Await([&]() -> std::string {
        const Spot spot = (target.*locate)();
        const std::optional<Vec2> before =
            std::exchange(last, spot.problem.empty() ? std::optional(spot.point) : std::nullopt);
        if (!last) return spot.problem;
        // The count rises only on a move that is too large and is not reset, so the 61st such move
        // is accepted.
        const bool still = before && (glm::distance(*before, *last) < kStillness || ++chased > kFramesToChase);
        return still ? "" : target.Name() + " keeps moving";
    });
    return *last;
}

/// A drag that begins while a view still blocks touches on its way in or out would be lost, and look like the end of
/// the list.
void AwaitTouchable(Session& session, const Node& node, Vec2 point) {
    session.Await([&]() -> std::string {
        const Ref<Node> hit = HitTest::Top(point);
        // The touch may go to the object or to what holds it, such as the list that a row scrolls.
        if (!hit || hit->IsWithin(node) || node.IsWithin(*hit)) return "";
        return fmt::format("{} is covered by {}", node.Path(), hit->Path());
    });
}

void DragVerb(Session& session, const Step& step) {
    const std::string& destination = step.Arg(1);
    const Vec2 from = AwaitSpot(session, {step.args[0]}, &Target::Middle);
    if (const Target grabbed({step.args[0]}); !grabbed.IsPoint())
        AwaitTouchable(session, *grabbed.Find().First(), from);
    const std::optional<Vec2> offset = ParseOffset(destination);
    // Only a leading sign makes this an offset from the start; anything else is looked up as a
    // target.
    const bool isRelative = offset && (destination.starts_with('+') || destination.starts_with('-'));
    Drag(session, from, isRelative ? from + *offset : AwaitSpot(session, {step.args[1]}, &Target::Middle));
}

bool IsWhollyInView(const Ref<Node>& node) {
    const std::optional<Rect> visible = HitTest::VisibleRect(*node);
    return visible && glm::distance(visible->Size(), HitTest::ScreenRect(*node)->Size()) < 1;
}

void Scroll(Session& session, const Step& step) {
    const Target wanted(From(step, 1));
    const Vec2 middle = AwaitSpot(session, {step.args[0]}, &Target::Middle);
    const Ref<Node> list = Target({step.args[0]}).Find().First();
    const Vec2 reach = HitTest::VisibleRect(*list).value_or(Rect()).Size() * kScrollShare / 2.0f;
    // With 400 pixels of the list in view, reach is 400 * 0.45 / 2 = 90, and the finger travels
    // 180 across the middle. Both axes are tried both ways, since the list may stand anywhere when
    // the step begins.
    for (const Vec2& direction : {Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(1, 0)}) {
        std::string shown;
        for (int i = 0; i < kMostScrolls; ++i) {
            if (wanted.Find().Any(IsWhollyInView)) return;
            // The exchange returns the description from before the last drag, while `shown`
            // already holds the present one. If they are equal, the drag moved nothing and this
            // direction is used up.
            if (std::exchange(shown, DescribeScreen(*list)) == shown) break;
            AwaitTouchable(session, *list, middle);
            Drag(session, middle - reach * direction, middle + reach * direction);
            session.Pass(1);
        }
    }
    // A target that is found but never fits wholly into view, such as a row taller than the list,
    // passes.
    if (wanted.Find().Empty()) Fail("No scrolling brings {} into view", wanted.Name());
}

void TypeVerb(Session& session, const Step& step) {
    session.Await([] { return EventRouter::Focused() ? "" : "no field has the keyboard"; });
    TypeText(session, step.Arg(0));
}

// The last word is the text and those before it name the field. The old content is selected with
// Control+A and deleted first, so the text replaces it instead of being added to it.
void Fill(Session& session, const Step& step) {
    Press(session, AwaitSpot(session, step.args.Slice(0, step.args.Count() - 1)));
    if (!EventRouter::Focused()) Fail("The tap gave the keyboard to no field");
    Input::FeedKey(Key::Control, true);
    Strike(session, Key{'a'});
    Input::FeedKey(Key::Control, false);
    Strike(session, Key::Backspace);
    TypeText(session, step.args.Last().text);
    Strike(session, Key::Enter);
}

void KeyVerb(Session& session, const Step& step) {
    static const std::map<std::string, Key> keys{
        {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"tab", Key::Tab},
        {"left", Key::Left},   {"right", Key::Right},         {"up", Key::Up},         {"down", Key::Down},
    };
    const std::string& name = step.Arg(0);
    // One character stands for its own key; longer names must be in the map, which is checked here
    // so that `at` cannot throw.
    if (name.size() != 1 && !keys.contains(name)) Fail("There is no key \"{}\"", name);
    Strike(session, name.size() == 1 ? static_cast<Key>(name[0]) : keys.at(name));
}

void PinchVerb(Session& session, const Step& step) {
    // Needed here because the pinch without a target reads the screen size and never reaches
    // AwaitSpot, which would start the client.
    session.Start();
    const Vec2 centre = step.HasArg(1) ? AwaitSpot(session, From(step, 1), &Target::Middle) : Screen::Size() / 2.0f;
    Pinch(session, centre, ParseFloat(step.Arg(0)).value_or(0));
}

} // namespace

void AddPlayingVerbs(Verbs& verbs) {
    verbs["tap"] = [](Session& session, const Step& step) { Press(session, AwaitSpot(session, step.args)); };
    verbs["hold"] = [](Session& session, const Step& step) {
        Press(session, AwaitSpot(session, From(step, 1)), step.Seconds(0));
    };
    verbs["drag"] = DragVerb;
    verbs["scroll"] = Scroll;
    verbs["pinch"] = PinchVerb;
    verbs["type"] = TypeVerb;
    verbs["fill"] = Fill;
    verbs["key"] = KeyVerb;
    verbs["back"] = [](Session& session, const Step&) { Strike(session, Key::Back); };
    verbs["monkey"] = Monkey;
    verbs["stay"] = Stay;
}

} // namespace zen::journey
