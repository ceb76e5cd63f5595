/*
 * Queues pop-up notices so that one shows at a time. Show instantiates a view and hands it its
 * content; OnStart hides the panel and appends the node to a static list shared by all views. Each
 * waiting view checks in OnUpdate whether it heads that list and then calls ShowNow. Destroying
 * the view at the head lets the next one through.
 */
#include "social/chat/NoticeView.h"

#include "core/Singletons.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/TAudioSource.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/NoticeView";
constexpr std::string_view kAlertTemplate = "ui/notice/NoticeAlertView";

const Singletons::ResetHook kReset(&NoticeView::ResetQueue);

} // namespace

void NoticeView::Describe(Type<NoticeView>& type) {
    type.Field("m_strDesc", &NoticeView::m_strDesc)
        .Field("m_pIconSprite", &NoticeView::m_pIconSprite)
        .Field("m_bPlaySound", &NoticeView::m_bPlaySound);
}

// A null icon keeps the sprite set in the template, while bPlaySound replaces the template's value
// in either case.
Ref<NoticeView> NoticeView::Show(const std::string& strDesc, const Ptr<Picture>& pIcon, bool bPlaySound) {
    const auto view = Instantiate<NoticeView>(kTemplate);
    view->m_strDesc = strDesc;
    if (pIcon) view->m_pIconSprite = pIcon;
    view->m_bPlaySound = bPlaySound;
    return view;
}

// Clearing the flag makes the next OnStart add the scene listener again.
void NoticeView::ResetQueue() {
    m_pNoticeViewList.Clear();
    g_ListensToLoads = false;
}

void NoticeView::ClearQueue(const std::string&) { m_pNoticeViewList.Clear(); }

void NoticeView::OnStart() {
    if (!std::exchange(g_ListensToLoads, true)) Scene::OnLoaded().Add(&NoticeView::ClearQueue);
    m_pPanel = GetNode()->Find("Panel");
    if (m_pPanel) {
        m_pAnimator = m_pPanel->GetComponent<Animator>();
        m_pPanel->SetActive(false);
    }
    // Speed 0 holds the animation at its start until ShowNow sets it to 1.
    if (m_pAnimator) m_pAnimator->SetSpeed(0);
    m_pNoticeViewList.Add(GetNode());
}

void NoticeView::OnUpdate() {
    if (m_bIsShow) return;
    // Dead nodes are dropped first, as one at the head would block the queue.
    m_pNoticeViewList.RemoveAll([](const Ref<Node>& view) { return !view; });
    if (!m_pNoticeViewList.Empty() && m_pNoticeViewList.First() == GetNode()) ShowNow();
}

void NoticeView::ShowNow() {
    m_bIsShow = true;
    if (m_pPanel) m_pPanel->SetActive(true);
    if (m_pAnimator) m_pAnimator->SetSpeed(1);
    if (const Ref<Node> text = GetNode()->Find("Panel/descTxt")) text->GetComponent<Label>()->SetText(m_strDesc);
    if (const Ref<Node> icon = GetNode()->Find("Panel/icon"); icon && m_pIconSprite)
        icon->GetComponent<Image>()->SetPicture(m_pIconSprite);
    // The sound comes last because these checks leave the method; a notice stays silent while
    // another sound plays.
    if (!m_bPlaySound || !SoundManager::HasInstance() || SoundManager::GetInstance()->IsPlayingSound()) return;
    if (const auto source = GetComponent<TAudioSource>(); source && source->AudioClip())
        SoundManager::PlaySound(source->AudioClip());
}

// With A, B and C queued, destroying A leaves B first, and B shows at its next update.
void NoticeView::OnDestroy() { m_pNoticeViewList.Remove(GetNode()); }

Ref<NoticeAlertView> NoticeAlertView::Create(int nType) {
    const auto view = Instantiate<NoticeAlertView>(kAlertTemplate);
    view->m_Type = nType;
    return view;
}

} // namespace zen
