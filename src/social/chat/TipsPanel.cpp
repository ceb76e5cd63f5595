/*
 * Plays tip lines one at a time from a queue and switches its own node off when the queue runs
 * dry. Add queues a line and wakes the node; waking runs OnEnable, which starts Open, and Open
 * hands over to CheckList once the screen is clear and the flourish has ended. CheckList then
 * shows a line and schedules itself for the next.
 */
#include "social/chat/TipsPanel.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "social/model/ChatVO.h"
#include "social/tables/SystemMessageConfProxy.h"

namespace zen {
namespace {

Ptr<ChatVO> LineOf(const Ptr<TipsMessageVO>& tip) {
    const auto info = Share(ChatInfo{.user = tip->ID,
                                     .word_info = Share(WordInfo{.word = tip->Content}),
                                     .char_time = LoginService::GetInstance()->ServerTimeUInt32(),
                                     .uer_name = tip->Name});
    return New<ChatVO>(info, tip);
}

} // namespace

void TipsPanel::Describe(Type<TipsPanel>& type) { type.Handler("CheckList", &TipsPanel::CheckList); }

void TipsPanel::OnCreate() {
    m_RootGroup = GetNode()->Root()->GetComponent<FadeGroup>();
    if (const Ref<Node> effect = GetNode()->Find("UI_eff_Dialogbox")) m_Animator = effect->GetComponent<Animator>();
    m_Panel = GetNode()->Find("Panel");
    m_Head = GetNode()->Find("Panel/HeadBG");
    if (const Ref<Node> text = GetNode()->Find("Panel/Text")) m_Text = text->GetComponent<Label>();
}

void TipsPanel::Add(const Ptr<ChatVO>& line) {
    m_ChatVOList.Add(line);
    if (!GetNode()->ActiveSelf()) GetNode()->SetActive(true);
}

// Without a root group the screen counts as shown, or Open would wait without end.
bool TipsPanel::ScreenShown() const { return !m_RootGroup || m_RootGroup->Alpha() >= 1; }

void TipsPanel::OnEnable() {
    if (m_Panel) m_Panel->SetActive(false);
    // Speed 0 holds the flourish at its start until Open lets it run.
    if (m_Animator) {
        m_Animator->SetSpeed(0);
        m_Animator->Restart();
    }
    StartTask(Open());
}

Task TipsPanel::Open() {
    co_await Wait::NextFrame();
    while (!ScreenShown()) co_await Wait::NextFrame();
    if (m_Animator) {
        m_Animator->SetSpeed(1);
        while (m_Animator->NormalizedTime() < 1) co_await Wait::NextFrame();
    }
    CheckList();
}

// The line on show has already left the queue or been replaced by its follow-up, so a call ahead
// of time moves straight on.
void TipsPanel::CheckList() {
    DropHead();
    if (m_ChatVOList.Empty()) return GetNode()->SetActive(false);
    if (m_Panel) m_Panel->SetActive(true);
    const Ptr<TipsMessageVO> tip = m_ChatVOList.First()->TipsMessageVO();
    if (!tip) {
        m_ChatVOList.RemoveAt(0);
        return CheckList();
    }
    // A missing portrait has been logged by the table; the bubble then speaks without a face.
    if (const Ptr<Template> head = m_Head ? tip->HeadPerfab() : nullptr) {
        m_HeadObject = head->Instantiate(m_Head);
        m_HeadObject->SetLocalScale(Vec3(kHeadScale));
    }
    if (m_Text) {
        m_Text->SetText(
            LM::GetColonText(FontColorExtensionMethods::GetColorRrichText(FontColor::ORANGE, tip->Name), tip->Content));
    }
    const Ptr<TipsMessageVO> next =
        tip->NextID != 0 ? TipsMessageConfProxy::GetInstance()->FindDataVO(tip->NextID) : nullptr;
    // The follow-up takes the front place, so a chain ends before the lines waiting behind it:
    // with A, B queued and A leading to C, the order is A, C, B.
    if (next) {
        m_ChatVOList[0] = LineOf(next);
    } else {
        m_ChatVOList.RemoveAt(0);
    }
    Reschedule(tip->TotalTime, &TipsPanel::CheckList);
}

void TipsPanel::OnUpdate() {
    // The portrait's holder is switched, not faded: at alpha 0.99 it is off, at 1 it is on.
    if (m_Head && m_Head->ActiveSelf() != ScreenShown()) m_Head->SetActive(ScreenShown());
}

void TipsPanel::OnDisable() { DropHead(); }

void TipsPanel::DropHead() {
    if (m_HeadObject) m_HeadObject->Destroy();
    m_HeadObject = nullptr;
}

} // namespace zen
