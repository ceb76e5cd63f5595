/*
 * Two popups that act on one member of the player's alliance, each handed that member's record by
 * Create. The manager view weighs the player's own rank against the member's to decide which
 * buttons respond, then leads to the mail view, to a row of rank buttons, or to the banish view,
 * which collects a typed reason and sends it with the request. Both listen for member changes: the
 * first closes once the member's rank differs from the one it holds, the second takes over the new
 * record and redraws. Names are loaded by user id and replace a loading text when the answer
 * comes.
 */
#include "alliance/views/member/UnionMemberManagerView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionMemberService.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "mail/views/MailWriteView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/view/Alert.h"

namespace zen {

void UnionMemberManagerView::Describe(Type<UnionMemberManagerView>& type) {
    type.Field("m_Panel", &UnionMemberManagerView::m_Panel)
        .Field("m_LevelPanel", &UnionMemberManagerView::m_LevelPanel)
        .Field("m_GiftButton", &UnionMemberManagerView::m_GiftButton)
        .Field("m_LevelButton", &UnionMemberManagerView::m_LevelButton)
        .Field("m_BanishButton", &UnionMemberManagerView::m_BanishButton)
        .Field("m_TitleText", &UnionMemberManagerView::m_TitleText)
        .Handler("OnGiftBtnClick", &UnionMemberManagerView::OnGiftBtnClick)
        .Handler("OnMailBtnClick", &UnionMemberManagerView::OnMailBtnClick)
        .Handler("OnLevelBtnClick", &UnionMemberManagerView::OnLevelBtnClick)
        .Handler("OnChangeLevelBtnClick", &UnionMemberManagerView::OnChangeLevelBtnClick)
        .Handler("OnBanishBtnClick", &UnionMemberManagerView::OnBanishBtnClick);
}

Ref<UnionMemberManagerView> UnionMemberManagerView::Create(const Ptr<DBUnionUser>& member) {
    const Ref<UnionMemberManagerView> view = Instantiate<UnionMemberManagerView>(kTemplate);
    view->m_DBUnionUser = member;
    return view;
}

void UnionMemberManagerView::OnCreate() {
    BaseCanvas::OnCreate();
    m_LevelButtons = m_LevelPanel->GetComponentsInChildren<Button>(Search::All);
    // The panel has to list its buttons from the highest rank down. After the reversal index 0 is
    // rank 1, which RefreshLevelButtons counts on when it takes k + 1 as the rank.
    m_LevelButtons.Reverse();
    m_GiftButton->SetActive(false);
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_UNION_MEMBER_CHANGE,
                                                     {this, &UnionMemberManagerView::OnMemberChange});
}

void UnionMemberManagerView::OnStart() {
    BaseCanvas::OnStart();
    const int own = UnionMemberService::GetInstance()->MyUnionUser()->user_level;
    const int member = m_DBUnionUser ? m_DBUnionUser->user_level : 0;
    // Each button needs two things: the player's own rank at or above the action's threshold, and
    // a member strictly below that rank. Members of equal rank therefore cannot act on each other.
    m_LevelButton->SetInteractable(own >= UnionMemberService::kChangeRankFrom && member < own);
    m_BanishButton->SetInteractable(own >= UnionMemberService::kBanishFrom && member < own);
    RefreshLevelButtons();
    // Stays hidden until OnLevelBtnClick swaps it with the main panel.
    m_LevelPanel->SetActive(false);
    if (m_DBUnionUser) {
        m_TitleText->SetText(LM::GetText("com@loading..."));
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(m_DBUnionUser->user_id,
                                                             {this, [this](const Ptr<UserSimpleInfo>& info) {
                                                                  // The answer comes later, when the label may be
                                                                  // gone, so the label is tested as well as the info.
                                                                  // Without info the loading text stays.
                                                                  if (info && m_TitleText)
                                                                      m_TitleText->SetText(info->name);
                                                              }});
    }
}

void UnionMemberManagerView::RefreshLevelButtons() {
    const int own = UnionMemberService::GetInstance()->MyUnionUser()->user_level;
    const int member = m_DBUnionUser ? m_DBUnionUser->user_level : 0;
    for (int k = 0; k < m_LevelButtons.Count(); ++k) {
        const int level = k + 1;
        // With an own rank of 4 and a member of rank 2, ranks 1 and 3 are open: 2 is the present
        // one, and 4 is not below one's own.
        m_LevelButtons[k]->SetInteractable(level < own && level != member);
    }
}

void UnionMemberManagerView::OnLevelBtnClick() {
    m_Panel->SetActive(false);
    m_LevelPanel->SetActive(true);
}

void UnionMemberManagerView::OnChangeLevelBtnClick(int nLevel) {
    const uint32_t trans = UnionMemberService::GetInstance()->ChengeAuthority(m_DBUnionUser, nLevel);
    // Zero means that no request is under way, so there is nothing to wait for and the buttons
    // stay usable.
    if (trans == 0) return;
    // Every level button waits for the answer; a change the server took closes the view when the member's new
    // level arrives, and after a refusal the buttons are as they were, for another try.
    for (const Ref<Button>& button : m_LevelButtons) {
        button->SetInteractable(false);
        // The buttons share one transaction. Its callback works out the whole row again from the
        // two ranks instead of just switching a button on, so the member's present rank stays
        // closed; running it once per button gives the same result each time.
        ButtonLoading::Show(trans, button, true, {this, &UnionMemberManagerView::RefreshLevelButtons});
    }
}

// The held record is the yardstick, so it is not replaced here: it has to keep the rank the view
// was opened with. News of other members, or of this one with the same rank, leaves the view open.
void UnionMemberManagerView::OnMemberChange(const Ptr<DBUnionUser>& record) {
    if (record && m_DBUnionUser && record->user_id == m_DBUnionUser->user_id &&
        record->user_level != m_DBUnionUser->user_level)
        DestroyCanvas();
}

void UnionMemberManagerView::OnMailBtnClick() {
    // The new view gets its user id from this view's record, so it is set up before this canvas is
    // destroyed.
    MailWriteView::create()->InitViewWithUserID(m_DBUnionUser->user_id);
    DestroyCanvas();
}

void UnionMemberManagerView::OnBanishBtnClick() {
    UnionBanishView::Create(m_DBUnionUser);
    DestroyCanvas();
}

void UnionMemberManagerView::OnGiftBtnClick() {
    Alert::Show(nullptr, LM::GetText("com@FunctionUnavailable"));
    DestroyCanvas();
}

void UnionBanishView::Describe(Type<UnionBanishView>& type) {
    type.Field("m_TitleText", &UnionBanishView::m_TitleText)
        .Field("m_InputField", &UnionBanishView::m_InputField)
        .Field("m_NumText", &UnionBanishView::m_NumText)
        .Handler("OnTextChange", &UnionBanishView::OnTextChange)
        .Handler("OnBanishBtnClick", &UnionBanishView::OnBanishBtnClick);
}

Ref<UnionBanishView> UnionBanishView::Create(const Ptr<DBUnionUser>& member) {
    const Ref<UnionBanishView> view = Instantiate<UnionBanishView>(kTemplate);
    view->m_pDBUnionUser = member;
    return view;
}

void UnionBanishView::OnCreate() {
    BaseCanvas::OnCreate();
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_UNION_MEMBER_CHANGE,
                                                     {this, &UnionBanishView::OnMemberChange});
}

void UnionBanishView::OnStart() {
    BaseCanvas::OnStart();
    RefreshView();
}

void UnionBanishView::OnDestroy() {
    // Raised before the base class tears down, so that a summary arriving from then on is dropped
    // in OnSummary and does not touch the label.
    m_Destroyed = true;
    BaseCanvas::OnDestroy();
}

void UnionBanishView::RefreshView() {
    m_TitleText->SetText(LM::GetText("com@loading..."));
    if (m_pDBUnionUser)
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(m_pDBUnionUser->user_id,
                                                             {this, &UnionBanishView::OnSummary});
    // Called by hand so that the counter is right before the first keystroke; an empty field shows
    // 0/150.
    OnTextChange();
}

void UnionBanishView::OnSummary(const Ptr<UserSimpleInfo>& info) {
    if (m_Destroyed || !info) return;
    m_TitleText->SetText(LM::GetText("UnionBanishView@Text_Name", info->name));
}

void UnionBanishView::OnTextChange() {
    // The length is in UTF-16 units, so a character outside the basic plane, such as many emoji,
    // counts twice: two letters and one such emoji read 4/150.
    m_NumText->SetText(fmt::format("{}/{}", Utf16Length(m_InputField->Text()), kReasonLimit));
}

void UnionBanishView::OnMemberChange(const Ptr<DBUnionUser>& record) {
    if (!record || !m_pDBUnionUser || record->user_id != m_pDBUnionUser->user_id) return;
    // Keeps the newest record, since this is the one OnBanishBtnClick passes on. The reason typed
    // so far is not touched by the redraw.
    m_pDBUnionUser = record;
    RefreshView();
}

void UnionBanishView::OnBanishBtnClick() {
    SendAnalyticsEvent("fire_member");
    // The reason is read before the canvas goes, and the view closes without waiting for the
    // answer.
    UnionMemberService::GetInstance()->BanishMember(m_pDBUnionUser, m_InputField->Text());
    DestroyCanvas();
}

} // namespace zen
