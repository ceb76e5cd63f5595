#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace zen {

class Animator;

/// Drives a chest's effect: it drops in, waits, and opens when told. Its clips call the handlers below at their
/// marked moments; the opening calls OnFinishAni at its end.
class ChestOpenUI : public Component {
public:
    static void Describe(Type<ChestOpenUI>& type);

    void PlayAni();
    /// Drops the chest in again, with the drop effect if `partic`.
    void PlayDropAni(bool partic);

    void OnPauseAni();
    void OnPlayPartic();
    void OnFinishAni();
    void OnFinishHide();
    void CloseAni() {}

    /// Runs when the chest has opened.
    Callback<> aniFinishBack;

    void OnCreate() override;
    void OnDestroy() override { aniFinishBack = nullptr; }

private:
    Ref<Animator> m_Animator;
    Ref<Node> m_Particles;
    bool isNeedPause = true;
    bool isPlayPartic = false;
};

} // namespace zen
