#pragma once

#include "engine/scene/Template.h"

namespace zen {

class Canvas;
class FadeGroup;
class KeyManager;
class SoundClip;

/// How ViewManager counts a view.
enum class CanvasType {
    Static = -1, ///< part of the scene; not counted
    Ignore = 1,  ///< only holds back queued pop-ups
    UI = 3,      ///< fills the screen, and hides the main menu
    Popup = 4,
};

/// The base of every view and pop-up: fading in behind an input block, covering the view it came from, the back key,
/// sounds, and closing. A view's static Create instantiates its template and stores its arguments; those are in place
/// by OnStart. Overrides call the base first in OnCreate and OnStart, and last in OnDestroy.
class BaseCanvas : public Component {
public:
    /// From a view's start to its first drawing of data.
    static constexpr float SHOW_VIEW_DELAY = 0.085f;
    /// From an event to the redraw: `Reschedule(REFRESH_VIEW_DELAY, &View::RefreshView)`.
    static constexpr float REFRESH_VIEW_DELAY = 0.15f;
    static constexpr float EFFECT_SHOW_TIME = 0.6f;
    static constexpr float EFFECT_HIDE_TIME = 0.6f;

    static void Describe(Type<BaseCanvas>& type);

    /// The view to hide while this one is open. When this one goes, it comes back if `bIsBack`, or else goes too.
    Ref<BaseCanvas> SetPreView(const Ref<Node>& pPreView, bool bIsBack);
    Ref<BaseCanvas> SetOrder(int nSortingOrder);

    /// Sends "OnHide" to its effects and goes when they have played.
    void DestroyCanvas();
    /// Goes at once.
    void Destroy() { GetNode()->Destroy(); }

    bool delayShow() const { return m_DelayShow; }
    void SetDelayShow(bool value) { m_DelayShow = value; }
    /// Also switches the opening and closing sounds.
    bool destroyWhenBackKey() const { return m_DestroyWhenBackKey; }
    void SetDestroyWhenBackKey(bool value) { m_DestroyWhenBackKey = value; }
    bool isBack() const { return m_IsBack; }
    void SetIsBack(bool value) { m_IsBack = value; }
    bool isShow() const { return m_IsShow; }
    void SetIsShow(bool value) { m_IsShow = value; }
    const Ref<Node>& preView() const { return m_PreView; }
    const Ref<FadeGroup>& canvasGroup() const { return m_CanvasGroup; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    virtual void ShowCanvas();
    virtual void HidePreView();

    CanvasType m_CanvasType = CanvasType::UI;
    bool m_EnableOpenSound = true;
    bool m_EnableCloseSound = true;
    Ptr<SoundClip> m_OpenSoundClip;
    Ptr<SoundClip> m_CloseSoundClip;
    bool m_DelayShow = true;
    bool m_DestroyWhenBackKey = true;
    Ref<Canvas> m_Canvas;
    Ref<FadeGroup> m_CanvasGroup;
    Ref<KeyManager> m_KeyManager;
    Ref<Node> m_PreView;
    int m_SortingOrder = -1;
    bool m_IsBack = false;
    bool m_IsShow = false;
    bool m_IsDestroying = false;

private:
    void ReleasePreView();
};

} // namespace zen
