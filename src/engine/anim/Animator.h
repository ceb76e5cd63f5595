#pragma once

#include "base/OrderedMap.h"
#include "engine/anim/ClipSet.h"

namespace zen {

/// Plays keyframe clips on its node and those below, in game time, drawn or not. ClipSet has the format:
///
///     <Animator clips="clip Pulse 1 loop; Glow scale 0: 1, 0.5 out-sine: 1.2, 1: 1"/>
///
/// While it is disabled it holds still; when its node goes inactive it forgets its flags and begins anew.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    const Ptr<ClipSet>& Clips() const { return m_Clips; }
    void SetClips(const Ptr<ClipSet>& clips);

    /// Throws for an unknown name.
    void Play(const std::string& clip);
    /// The current clip from its beginning.
    void Restart() { SetNormalizedTime(0); }
    /// Empty if it has no clips.
    std::string CurrentClip() const;
    /// Of the current clip, in seconds.
    float Length() const;

    /// 1 is the end of the current clip; a loop counts on beyond it. Events that are jumped over do not fire.
    float NormalizedTime() const { return static_cast<float>(Divide(m_Time, Length())); }
    void SetNormalizedTime(float time);

    /// 0 holds the pose.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = std::max(speed, 0.0f); }

    /// The flags that "when" and "unless" ask for.
    bool Flag(const std::string& name) const { return m_Flags.GetOr(name); }
    void SetFlag(const std::string& name, bool value) { m_Flags.Set(name, value); }

    /// For the frame.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(int clip);
    void Pose();
    void FireEvents();

    Ptr<ClipSet> m_Clips;
    OrderedMap<std::string, bool> m_Flags;
    /// What each track of the current clip writes to.
    List<Ref<Entity>> m_Targets;
    int m_Clip = 0;
    double m_Time = 0;
    double m_PosedTime = -1;
    /// Counts through all rounds of a loop.
    int m_NextEvent = 0;
    float m_Speed = 1;
};

} // namespace zen
