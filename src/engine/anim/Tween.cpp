#include "engine/anim/Tween.h"

#include "engine/anim/Route.h"
#include "engine/scene/Clock.h"

#include <cstring>
#include <vector>

namespace zen {
namespace detail {

/// Counts the calls that may end a tween, or take it into a sequence, from outside its own step: while it stands, a
/// tween that a step left playing is still playing, and one it left going is still going.
uint64_t g_TweenChanges = 0;

struct TweenState {
    struct Member {
        float at = 0;
        Ptr<TweenState> tween;
    };

    double PlayTime() const { return loops < 0 ? HUGE_VAL : static_cast<double>(duration) * loops; }

    /// Shows the state at a time since the tween was made. True once that is its end.
    bool Seek(double time) {
        const double played = time - delay + Clock::kTolerance;
        if (played < 0) return false;
        const bool finished = played >= PlayTime();
        const double cycles = finished ? loops : Divide(time - delay, duration);
        const int cycle = finished ? loops - 1 : ToInt(cycles);
        if (cycle != shownCycle && !members.Empty()) WrapSequence();
        shownCycle = cycle;

        const float phase = Clamp01(static_cast<float>(cycles - cycle));
        Show(Eased(ease, IsBackwards() ? 1 - phase : phase));
        if (!ended) onUpdate.CallIfSet();
        return finished;
    }

    /// A move of a node's place, the commonest tween, steps without a closure: the node is the target itself, and
    /// a move starts from where the node stands when it first steps, blending as any property does.
    void ShowMove(float progress) {
        Node& node = static_cast<Node&>(*target);
        if (!moveFrom) moveFrom = move == Move::World ? node.Position() : node.LocalPosition();
        const Vec3 at = progress == 1 ? moveTo : LerpUnclamped(*moveFrom, moveTo, progress);
        move == Move::World ? node.SetPosition(at) : node.SetLocalPosition(at);
    }

    bool IsBackwards() const { return loop == Tween::Loop::Yoyo && shownCycle % 2 == 1; }

    void Show(float progress) {
        if (move != Move::None) {
            ShowMove(progress);
        } else {
            step.CallIfSet(progress);
        }
        // Most tweens are no sequence: their steps do without the walk of the members.
        if (members.Empty()) return;
        const double time = progress * duration;
        for (const Member& member : members) {
            if (ended) return;
            member.tween->ShowInSequence(time - member.at + (progress == 1 ? kSequenceSlack : 0));
        }
    }

    /// A member that has finished is left alone, so that those after it can take over its value.
    void ShowInSequence(double time) {
        if (ended || !target || (finishedInSequence && time + Clock::kTolerance >= delay + PlayTime())) return;
        if (time + Clock::kTolerance < delay) {
            if (std::exchange(begunInSequence, false)) Seek(delay);
            finishedInSequence = false;
            return;
        }
        begunInSequence = true;
        finishedInSequence = Seek(time);
        if (finishedInSequence) onComplete.CallIfSet();
    }

    /// Plays out the cycle that a frame has stepped over.
    void WrapSequence() {
        Show(IsBackwards() ? 0 : 1);
        if (loop == Tween::Loop::Yoyo) return;
        for (int i = members.Count() - 1; i >= 0; --i) members[i].tween->ShowInSequence(-1);
    }

    /// True if showing that time would be the end, as its settings stand.
    bool EndsBy(double time) const {
        const double played = time - delay + Clock::kTolerance;
        return played >= 0 && played >= PlayTime();
    }

    void AdvanceTo(double time) {
        elapsed = time;
        bool finished = false;
        // The callback is the one set before the last step, which may set another; only a step that ends needs it,
        // and a tween goes on for many frames before the one that ends it.
        Action callback;
        const bool ending = EndsBy(time);
        if (ending) callback = onComplete;
        if (!target || !Guard("tween", [&] { finished = Seek(time); })) ended = true;
        if (!finished || std::exchange(ended, true)) return;
        // A step that stretched the tween to end now, against its settings before, calls what it left.
        if (!ending) callback = onComplete;
        if (callback) Guard("the end of a tween", callback);
    }

    /// Breaks a cycle: callbacks keep their targets alive, and a target often keeps the handle.
    void Release() {
        for (const Member& member : members) member.tween->Release();
        std::exchange(*this, {.ended = true});
    }

    /// A sequence's length is a float sum; its last members must still get to their ends.
    static constexpr double kSequenceSlack = 1e-3;

    // What the walk of the tweens reads of each, and what a step works out its time from, lies in its first cache
    // line, ahead of the callbacks.
    Ref<Entity> target;
    double elapsed = 0;
    float duration = 0;
    float delay = 0;
    float lastAppendedAt = 0;
    int loops = 1;
    int shownCycle = 0;
    Tween::Loop loop = Tween::Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool paused = false;
    bool ended = false;
    bool inSequence = false;
    bool begunInSequence = false;
    bool finishedInSequence = false;
    enum class Move : uint8_t { None, World, Local } move = Move::None;
    // Then what every step reads after them: a move's ends, the members and the callback of each step, ahead of the
    // step that a move does without.
    std::optional<Vec3> moveFrom;
    Vec3 moveTo{};
    List<Member> members;
    Action onUpdate;
    Delegate<void(float)> step;
    Action onComplete;
};

} // namespace detail

namespace {

using detail::g_TweenChanges;
using detail::TweenState;

struct Tweens {
    Tweens() { Stage::Current().AddSystem(Stage::Phase::Animation, {this, &Tweens::Advance}); }

    ~Tweens() {
        for (const Ptr<TweenState>& tween : playing) tween->Release();
    }

    void Advance() {
        // The clock's steps stay the same through the frame.
        const double delta = Time::Delta();
        const double realDelta = Time::RealDelta();
        // By place rather than with a walk of the list, which a tween made by a step would copy whole: the steps only
        // add to the list, and what they add waits for the next frame. The tweens some places on are asked of memory
        // meanwhile, for those nearer, whose own memory has come by then, their targets' handles, and for the moves
        // nearer still the nodes they move.
        constexpr int kAhead = 8;
        constexpr int kNearer = 4;
        constexpr int kNearest = 2;
        const int count = playing.Count();
        const uint64_t changes = g_TweenChanges;
        going.clear();
        // Steps end in guards, so nothing is thrown past this.
        advancing = true;
        for (int i = 0; i < count; ++i) {
            if (i + kAhead < count) __builtin_prefetch(playing[i + kAhead].Get());
            if (i + kNearer < count) __builtin_prefetch(playing[i + kNearer]->target.Identity());
            if (i + kNearest < count) AskForMoved(*playing[i + kNearest]);
            TweenState* tween = playing[i].Get();
            if (!tween->target) tween->ended = true;
            if (!tween->ended && !tween->paused && !tween->inSequence)
                tween->AdvanceTo(tween->elapsed + (tween->realTime ? realDelta : delta));
            if (tween->ended || tween->inSequence) going.push_back(i);
        }
        advancing = false;
        // Those that go are let go of, then moved to the end, in place, in one more walk, and dropped from a list kept
        // for it: no new list each time one ends, and whatever letting go of them starts joins the playing ones. A
        // sequence let go of ends its members, which never stay in the list anyway. Unless something ended a tween or
        // took one into a sequence since its step, those the steps left playing still play: the walk starts at the
        // first that goes and reads no others of those stepped, hundreds a frame whose memory is gone by then.
        const bool known = g_TweenChanges == changes;
        int kept = !known ? 0 : going.empty() ? count : going.front();
        size_t next = 0;
        for (int i = kept; i < playing.Count(); ++i) {
            const bool stepped = i < count && g_TweenChanges == changes;
            const bool goes = stepped && next < going.size() && going[next] == i;
            if (goes) ++next;
            if (goes || !stepped) {
                TweenState& tween = *playing[i];
                if (tween.ended) tween.Release();
                if (tween.ended || tween.inSequence) continue;
            }
            if (i != kept) std::swap(playing[kept], playing[i]);
            ++kept;
        }
        while (playing.Count() > kept) gone.Add(playing.RemoveLast());
        gone.Clear();
    }

    /// What a move reads and writes of its node: the checks and the placement, the matrix, and the revision after it.
    static void AskForMoved(const TweenState& tween) {
        if (tween.move == TweenState::Move::None) return;
        const char* node = reinterpret_cast<const char*>(tween.target.Get());
        if (!node) return;
        constexpr int kLine = 64;
        for (int line = 0; line < 4; ++line) __builtin_prefetch(node + line * kLine);
    }

    List<Ptr<TweenState>> playing;
    List<Ptr<TweenState>> gone;
    /// While the steps run a tween made anew would wait for the next frame, and one played again would not.
    bool advancing = false;
    /// The places of those that their steps left going, kept for its room.
    std::vector<int> going;
};

} // namespace

Tween Tween::Progress(const Ref<Entity>& target, float seconds, const Delegate<void(float)>& step) {
    const auto state = Share(TweenState{.target = target, .duration = seconds > 0 ? seconds : 0, .step = step});
    return Tween(Stage::Local<Tweens>().playing.Add(state));
}

Tween Tween::Move(const Ref<Node>& node, const Vec3& position, float seconds) {
    const Tween tween = Progress(node, seconds, nullptr);
    tween.m_State->move = TweenState::Move::World;
    tween.m_State->moveTo = position;
    return tween;
}

Tween Tween::MoveLocal(const Ref<Node>& node, const Vec3& position, float seconds) {
    const Tween tween = Progress(node, seconds, nullptr);
    tween.m_State->move = TweenState::Move::Local;
    tween.m_State->moveTo = position;
    return tween;
}

Tween Tween::MoveAnchored(const Ref<Node>& node, Vec2 position, float seconds) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, seconds);
}

Tween Tween::Resize(const Ref<Node>& node, Vec2 sizeDelta, float seconds) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, seconds);
}

Tween Tween::Scale(const Ref<Node>& node, const Vec3& scale, float seconds) {
    const auto set = [](Node& target, const Vec3& value) { target.SetLocalScale(value); };
    return Property(node, &Node::LocalScale, set, scale, seconds);
}

Tween Tween::Rotate(const Ref<Node>& node, const Quat& rotation, float seconds) {
    return Property(node, &Node::Rotation, &Node::SetRotation, rotation, seconds);
}

Tween Tween::RotateLocal(const Ref<Node>& node, const Quat& rotation, float seconds) {
    return Property(node, &Node::LocalRotation, &Node::SetLocalRotation, rotation, seconds);
}

Tween Tween::Path(const Ref<Node>& node, const List<Vec3>& points, float seconds, PathOptions options) {
    return Progress(node, seconds, [=, route = std::optional<Route>()](float t) mutable {
        if (!route) {
            List<Vec3> stops{options.local ? node->LocalPosition() : node->Position()};
            stops.AddRange(points);
            route.emplace(stops, options.curved);
        }
        const auto [position, heading] = route->At(t);
        options.local ? node->SetLocalPosition(position) : node->SetPosition(position);
        if (!options.faceAhead || heading == Vec3()) return;
        options.local ? node->SetLocalRotation(Facing(heading)) : node->SetRotation(Facing(heading));
    });
}

std::string Tween::PartlyTyped(std::string_view text, float progress, const Typing& typing) {
    const std::u32string standIns = ToUtf32(typing.scramble);
    const std::u32string characters = ToUtf32(text);
    List<bool> isMarkup;
    for (size_t i = 0, tagEnd = 0; i < characters.size(); ++i) {
        // With no closing bracket this wraps round to 0, and the "<" is plain text.
        if (typing.markup && characters[i] == '<' && i >= tagEnd) tagEnd = characters.find('>', i) + 1;
        isMarkup.Add(i < tagEnd);
    }

    int toType = RoundToInt(Clamp01(progress) * isMarkup.CountIf(std::logical_not()));
    std::u32string shown;
    for (int i = 0; i < isMarkup.Count(); ++i) {
        if (isMarkup[i] || toType-- > 0) {
            shown += characters[i];
        } else if (!standIns.empty()) {
            shown += characters[i] <= ' ' ? characters[i] : standIns[Random::Range(0, int(standIns.size()))];
        }
    }
    return ToUtf8(shown);
}

Tween Tween::Sequence(const Ref<Entity>& target) { return Progress(target, 0, nullptr).SetEase(Ease::Linear); }

Tween Tween::Append(const Tween& tween) const {
    if (IsActive()) m_State->lastAppendedAt = m_State->duration;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const { return IsActive() ? Insert(m_State->lastAppendedAt, tween) : *this; }

Tween Tween::Insert(float at, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive()) return *this;
    TweenState& member = *tween.m_State;
    ++detail::g_TweenChanges;
    member.inSequence = true;
    member.loops = std::max(member.loops, 1);
    m_State->members.Add({at, tween.m_State});
    m_State->duration = std::max(m_State->duration, at + member.delay + static_cast<float>(member.PlayTime()));
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return IsActive() ? Append(Progress(m_State->target, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(const Action& callback) const {
    return IsActive() ? Append(Progress(m_State->target, 0, nullptr).OnComplete(callback)) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) m_State->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) m_State->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (!IsActive()) return *this;
    m_State->loops = count == 0 ? 1 : count;
    m_State->loop = loop;
    return *this;
}

Tween Tween::SetRealTime() const {
    if (IsActive()) m_State->realTime = true;
    return *this;
}

Tween Tween::OnUpdate(const Action& callback) const {
    if (IsActive()) m_State->onUpdate = callback;
    return *this;
}

Tween Tween::OnComplete(const Action& callback) const {
    if (IsActive()) m_State->onComplete = callback;
    return *this;
}

bool Tween::ReplayStill(const Vec3& position, float seconds) const {
    if (!IsActive() || Stage::Local<Tweens>().advancing) return false;
    TweenState& state = *m_State;
    // A plain move that has stepped, from and to the same place, with nothing called at each step.
    if (state.move != TweenState::Move::World || !state.moveFrom || state.inSequence || !state.members.Empty() ||
        state.onUpdate || state.step || state.delay != 0 || state.loops != 1 || state.realTime || state.paused)
        return false;
    // By their bits: a place that compares equal may still be another zero.
    const auto same = [](const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; };
    const Vec3 to = state.moveTo;
    if (!same(position, to) || !same(*state.moveFrom, to) || !same(LerpUnclamped(to, to, 0.5f), to)) return false;
    // Each step sets the node's place to where it stands already, by the same sums, so changes nothing: in a parent
    // without a rectangle the place a step sets is the one the node shows.
    const Node& node = static_cast<const Node&>(*state.target);
    const Node* parent = node.ParentNode();
    if (parent && parent->Size() != Vec2()) return false;
    if (!same(node.Position(), to) || !same(node.LocalPosition(), parent ? parent->ToLocal(to) : to)) return false;
    state.elapsed = 0;
    state.duration = seconds > 0 ? seconds : 0;
    state.shownCycle = 0;
    state.moveFrom.reset();
    return true;
}

bool Tween::IsActive() const { return m_State && !m_State->ended && m_State->target; }

void Tween::SetPaused(bool paused) const {
    if (IsActive()) m_State->paused = paused;
}

void Tween::Kill() const {
    ++detail::g_TweenChanges;
    if (m_State) m_State->ended = true;
}

void Tween::Complete() const {
    ++detail::g_TweenChanges;
    const Ptr<TweenState> state = m_State;
    if (IsActive() && state->loops > 0) state->AdvanceTo(state->delay + state->PlayTime());
    if (state) state->ended = true;
}

void Tween::KillAll(const Ref<Entity>& target) {
    for (const Ptr<TweenState>& state : Stage::Local<Tweens>().playing) {
        if (state->target == target) Tween(state).Kill();
    }
}

void Tween::CompleteAll(const Ref<Entity>& target) {
    for (const Ptr<TweenState>& state : Stage::Local<Tweens>().playing) {
        if (state->target == target && !state->inSequence) Tween(state).Complete();
    }
}

} // namespace zen
