/*
 * Moves each enabled animator through its current clip once a frame. A frame first leaves the clip
 * if a flag asks for it, then adds the time, writes the pose, sends the events that are due and at
 * last goes on to the clip that follows. Every change of clip passes through Enter, which drops
 * the old clip's targets and begins its count of events again; the next Pose finds the new
 * targets.
 */
#include "engine/anim/Animator.h"

#include "engine/scene/Clock.h"

namespace zen {
namespace {

struct Animators {
    Animators() { Stage::Current().AddSystem(Stage::Phase::Animation, {this, &Animators::Advance}); }

    void Advance() {
        for (const Ref<Animator>& animator : enabled) {
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            // An animator that throws, as FindTarget does for an absent node, is switched off, so
            // that it does not fail anew each frame.
            if (!Guard("Animator", [&] { animator->Advance(Time::Delta()); })) animator->SetEnabled(false);
        }
    }

    List<Ref<Animator>> enabled;
};

// The track's setter casts what is returned here without a check: to a node if the track names no
// component, else to a component.
Ref<Entity> FindTarget(const Node& root, const ClipSet::Track& track) {
    const Ref<Node> node = root.Find(track.path);
    if (!node) Fail("{} has no \"{}\" to animate", root.Path(), track.path);
    if (!track.component) return node;
    const auto component =
        node->Components().Find([&](const auto& each) { return track.component->IsInstance(*each); });
    if (!component) Fail("{} has no {} to animate", node->Path(), track.component->Name());
    return component;
}

// Events are numbered through all rounds: with 3 events in a loop of 2 seconds, number 4 is the
// second event of round 1, due at 2 plus its own time. HUGE_VAL means never. An event set later
// than the clip's end is due at the end.
double TimeOfEvent(const ClipSet::Clip& clip, int number) {
    const int round = Divide(number, clip.events.Count());
    if (clip.events.Empty() || (round > 0 && !clip.loops)) return HUGE_VAL;
    return round * static_cast<double>(clip.length) +
           std::min(clip.events[number % clip.events.Count()].time, clip.length);
}

} // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("clips", &Animator::Clips, &Animator::SetClips).Field("speed", &Animator::Speed, &Animator::SetSpeed);
    type.Handler("PlayClip", &Animator::Play);
}

void Animator::SetClips(const Ptr<ClipSet>& clips) {
    m_Clips = clips;
    Enter(0);
}

void Animator::Play(const std::string& clip) {
    const int index = m_Clips ? m_Clips->IndexOf(clip) : -1;
    if (index < 0) Fail("{} has no clip {}", GetNode()->Path(), clip);
    Enter(index);
}

std::string Animator::CurrentClip() const { return Length() > 0 ? m_Clips->clips[m_Clip].name : ""; }

float Animator::Length() const {
    return m_Clips && m_Clips->clips.HasIndex(m_Clip) ? m_Clips->clips[m_Clip].length : 0;
}

void Animator::SetNormalizedTime(float time) {
    m_Time = std::max(0.0f, time) * Length();
    m_PosedTime = -1;
    // An event due exactly at the new time is not passed over. Without a clip the time is 0, so
    // the loop does not touch m_Clips.
    m_NextEvent = 0;
    while (m_Time > 0 && TimeOfEvent(m_Clips->clips[m_Clip], m_NextEvent) < m_Time) ++m_NextEvent;
}

void Animator::Enter(int clip) {
    m_Clip = clip;
    m_Targets = {};
    Restart();
}

void Animator::OnEnable() { Stage::Local<Animators>().enabled.Add(this); }

void Animator::OnDisable() {
    Stage::Local<Animators>().enabled.Remove(this);
    if (GetNode()->IsActive()) return;
    m_Flags.Clear();
    Enter(0);
}

void Animator::Advance(float seconds) {
    if (Length() == 0) return;
    const Ptr<ClipSet> set = m_Clips;
    for (const ClipSet::Exit& exit : set->clips[m_Clip].exits) {
        if (Flag(exit.flag) != exit.value) continue;
        Play(exit.clip);
        break;
    }
    m_Time += seconds * m_Speed;
    Pose();
    FireEvents();

    // A handler may have put in other clips, and m_Clip then counts in those, not in this set.
    if (set != m_Clips) return;
    const ClipSet::Clip& clip = set->clips[m_Clip];
    // The next clip begins at 0: time beyond the end, such as 0.05 at 0.85 of 0.8 seconds, is
    // dropped.
    if (!clip.next.empty() && m_Time + detail::Clock::kTolerance >= clip.length) Play(clip.next);
}

void Animator::Pose() {
    const Ptr<ClipSet> set = m_Clips;
    const ClipSet::Clip& clip = set->clips[m_Clip];
    const double time = clip.loops ? std::fmod(m_Time, clip.length) : std::min<double>(m_Time, clip.length);
    // A time already posed writes nothing, so a finished or halted clip leaves later changes by
    // others alone.
    if (std::exchange(m_PosedTime, time) == time) return;

    if (m_Targets.Empty())
        m_Targets = clip.tracks.Map([this](const auto& track) { return FindTarget(*GetNode(), track); });
    int index = 0;
    for (const Ref<Entity>& target : m_Targets) {
        const ClipSet::Track& track = clip.tracks[index++];
        if (target) track.set(*target, track.At(static_cast<float>(time)));
    }
}

// A handler may change the clip, the time or the speed, so each event is looked up afresh.
void Animator::FireEvents() {
    while (IsActiveAndEnabled() && m_Speed > 0 && m_Time > 0) {
        const ClipSet::Clip& clip = m_Clips->clips[m_Clip];
        if (TimeOfEvent(clip, m_NextEvent) > m_Time + detail::Clock::kTolerance) return;
        // Copied, and counted before it is sent, because the handler may replace the clips or set
        // m_NextEvent itself.
        const ClipSet::Event event = clip.events[m_NextEvent++ % clip.events.Count()];
        GetNode()->SendMessage(event.message, event.argument);
    }
}

} // namespace zen
