/*
 * Carries a view from creation to removal. OnCreate finds its parts and puts it on the back key's
 * stack; OnStart sets its order, reports it to ViewManager, blocks input, fades it in and, after a
 * short delay, hides the view it came from. Closing goes through DestroyCanvas, which leaves time
 * for the effects, or straight through Destroy. Both end in OnDestroy, which undoes the
 * registrations and brings the covered view back or destroys it.
 */
#include "ui/view/BaseCanvas.h"

#include "core/CanvasGroupExtensionMethods.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "ui/block/BlockCanvas.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/DynamicFontSize.h"
#include "ui/view/KeyManager.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

/// Input stays blocked a little longer than what it waits for.
constexpr float kBlockMargin = 1.1f;
constexpr float kCoverFadeTime = 0.3f;

/// These two draw models above the usual order of views, so what covers them must be higher still.
constexpr std::string_view kRaisedViews[] = {"DrawCardView(Clone)", "HeroDetailAlert(Clone)"};
constexpr int kOrderAboveRaisedViews = 20;

// Blocking for the 0.6 s fade lasts 0.66 s. Without a BlockCanvas nothing is blocked.
void BlockInput(float seconds) {
    if (BlockCanvas::HasInstance()) BlockCanvas::GetInstance()->Show(seconds * kBlockMargin);
}

} // namespace

void BaseCanvas::Describe(Type<BaseCanvas>& type) {
    type.Field("m_CanvasType", &BaseCanvas::m_CanvasType)
        .Field("m_EnableOpenSound", &BaseCanvas::m_EnableOpenSound)
        .Field("m_EnableCloseSound", &BaseCanvas::m_EnableCloseSound)
        .Field("m_OpenSoundClip", &BaseCanvas::m_OpenSoundClip)
        .Field("m_CloseSoundClip", &BaseCanvas::m_CloseSoundClip)
        .Field("m_DelayShow", &BaseCanvas::m_DelayShow)
        .Field("m_DestroyWhenBackKey", &BaseCanvas::m_DestroyWhenBackKey)
        .Handler("DestroyCanvas", &BaseCanvas::DestroyCanvas)
        .Handler("Destroy", &BaseCanvas::Destroy);
}

Ref<BaseCanvas> BaseCanvas::SetPreView(const Ref<Node>& pPreView, bool bIsBack) {
    m_PreView = pPreView;
    m_IsBack = bIsBack;
    return this;
}

Ref<BaseCanvas> BaseCanvas::SetOrder(int nSortingOrder) {
    m_SortingOrder = nSortingOrder;
    return this;
}

void BaseCanvas::OnCreate() {
    if (const auto keys = Scene::FindWithTag("KeyManager")) {
        m_KeyManager = keys->GetComponent<KeyManager>();
        // A view whose flag is off by now stays out of the stack, so the key reaches the view
        // below it; one switched off later stays in and stops the key there.
        if (m_DestroyWhenBackKey) m_KeyManager->AddView(GetNode());
    } else {
        Log::Warning("There is no \"KeyManager\" object in the scene {}", Scene::ActiveName());
    }
    m_Canvas = GetComponent<Canvas>();
    m_CanvasGroup = GetComponent<FadeGroup>();
}

void BaseCanvas::OnStart() {
    if (m_SortingOrder != -1) m_Canvas->SetSortingOrder(m_SortingOrder);
    if (const auto views = ViewManager::Existing()) views->ShowBaseCanvas(GetNode(), m_Canvas, m_CanvasType);
    // ShowCanvas fades the group in, so it has to start out hidden.
    if (m_DelayShow) CanvasGroupExtensionMethods::SetActive(m_CanvasGroup, false, true);
    BlockInput(m_DelayShow ? EFFECT_SHOW_TIME : SHOW_VIEW_DELAY);
    ShowCanvas();
    if (m_EnableOpenSound && m_DestroyWhenBackKey)
        SoundManager::PlaySound(m_OpenSoundClip, &SoundManager::m_UiOpenSound);
    // The old view stays up for 0.085 s, until this one has had time to draw its data.
    if (m_PreView) CallLater(SHOW_VIEW_DELAY, &BaseCanvas::HidePreView);
    DynamicFontSize::setSize(*GetNode());
}

void BaseCanvas::ShowCanvas() {
    m_IsShow = true;
    if (m_DelayShow) CanvasGroupExtensionMethods::SetTweenActive(m_CanvasGroup, true, true, EFFECT_SHOW_TIME);
    GetNode()->BroadcastMessage("OnShow");
}

void BaseCanvas::HidePreView() {
    if (!m_PreView) return;
    m_PreView->BroadcastMessage("OnHidePreView");
    // Replaces an order given by SetOrder.
    if (std::ranges::count(kRaisedViews, m_PreView->Name())) m_Canvas->SetSortingOrder(kOrderAboveRaisedViews);

    // A view with a FadeGroup stays active under this one, invisible and deaf to input; one
    // without is switched off.
    if (const auto group = m_PreView->GetComponent<FadeGroup>()) {
        // Its own fade-in may still be running, and would make it take input again.
        Tween::KillAll(group);
        group->SetInteractable(false);
        group->SetBlocksPointer(false);
        Tween::Fade(group, 0, kCoverFadeTime);
    } else {
        m_PreView->SetActive(false);
    }
}

void BaseCanvas::DestroyCanvas() {
    // A second call, such as another press of the back key within the 0.6 s, must not send
    // "OnHide" again.
    if (std::exchange(m_IsDestroying, true)) return;
    GetNode()->DestroyAfter(EFFECT_HIDE_TIME);
    BlockInput(EFFECT_HIDE_TIME);
    GetNode()->BroadcastMessage("OnHide");
}

void BaseCanvas::OnDestroy() {
    if (m_KeyManager) m_KeyManager->RemoveView(GetNode());
    if (const auto views = ViewManager::Existing()) views->DestroyBaseCanvas(GetNode());
    if (m_EnableCloseSound && m_DestroyWhenBackKey) {
        SoundManager::PlaySound(m_CloseSoundClip, &SoundManager::m_CloseBtnSound);
    }
    if (m_PreView) ReleasePreView();
    m_PreView = {};
    DynamicFontSize::OnDestroy();
}

void BaseCanvas::ReleasePreView() {
    // If the covered view is a BaseCanvas, its own OnDestroy then deals with the view behind it.
    if (!m_IsBack) return m_PreView->Destroy();

    m_PreView->BroadcastMessage("OnShowPreView");
    if (const auto group = m_PreView->GetComponent<FadeGroup>()) {
        // If this view was open only for a moment, the other is still fading out.
        Tween::KillAll(group);
        // Comes back at once, without a fade. Closing this view 0.2 s after its start, for
        // instance, cuts short a fade that runs from 0.085 s to 0.385 s.
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksPointer(true);
    } else {
        m_PreView->SetActive(true);
    }
}

} // namespace zen
