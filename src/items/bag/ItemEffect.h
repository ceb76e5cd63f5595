#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"

namespace zen {

class Animator;

/// The flash over an item row when an item is bought or used. Its follow-up runs once the animation has ended and the
/// reply to the row's request has come, whether the request succeeded or not.
class ItemEffect : public Component {
public:
    static void Describe(Type<ItemEffect>& type);

    /// Waits for that transaction too; 0 waits for nothing.
    void Show(uint32_t uTransIndex, const Callback<>& callBack);
    /// Without auto-hide it never ends by itself.
    void Show(bool bAutoHide, const Callback<>& callBack);
    void Hide();
    /// The animation calls this at its end.
    void OnAnimatorDone();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { m_CallBack = nullptr; }

private:
    void Start();

    Ref<Animator> m_Animator;
    uint32_t m_TransIndex = 0;
    Callback<> m_CallBack;
    bool m_AutoHide = false;
    bool m_AnimatorDone = false;
};

} // namespace zen
