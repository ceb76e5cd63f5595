#pragma once

#include "base/Multicast.h"
#include "engine/anim/Animator.h"

namespace zen {

/// What the events of a clip commonly want to do.
class AnimatorCall : public Component {
public:
    static void Describe(Type<AnimatorCall>& type);

    /// Lets the animator on its node run on, or freezes it.
    void play();
    void reset();
    void Kill() { GetNode()->Destroy(); }
    void KillRoot() { GetNode()->Root()->Destroy(); }
    void KillParent() { GetNode()->Parent()->Destroy(); }
    void Disable() { GetNode()->SetActive(false); }
    void trigger() { m_Trigger(); }
    Multicast<void()>& Trigger() { return m_Trigger; }

private:
    void OnStart() override;
    void OnDestroy() override { m_Trigger.Clear(); }

    bool m_DisableOnStart = false;
    Multicast<void()> m_Trigger;
};

/// Runs a figure's animation while it speaks. The figure is frozen from its first frame unless told to play.
class Anima2DControler : public Component {
public:
    void Play() { Set(true); }
    void Stop() { Set(false); }

private:
    void OnStart() override { Set(m_Play); }
    void Set(bool play) { GetComponent<Animator>()->SetSpeed((m_Play = play) ? 1 : 0); }

    bool m_Play = false;
};

} // namespace zen
