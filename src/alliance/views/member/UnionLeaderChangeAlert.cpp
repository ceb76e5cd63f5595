/*
 * Lets the leader pick a member to hand the alliance to, and holds a separate notice that a click
 * closes. The alert fills its list after a delay; a click on a row builds a ChangeLeaderClickVO
 * and passes it up to the alert, which keeps the latest pick and enables the confirm button.
 * Confirming only sends the request: the alert closes when UnionManageService reports the change,
 * or on cancel.
 */
#include "alliance/views/member/UnionLeaderChangeAlert.h"

#include "alliance/model/UnionManageService.h"
#include "alliance/model/UnionMemberService.h"
#include "core/CP.h"
#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "social/PlayerIconConfProxy.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/block/DisableButton.h"
#include "ui/list/SimpleVList.h"

namespace zen {

// okbtn is the button and okBtn its handler: the two names differ only in case, in the strings as
// well as in the code.
void UnionLeaderChangeAlert::Describe(Type<UnionLeaderChangeAlert>& type) {
    type.Field("changeSVList", &UnionLeaderChangeAlert::changeSVList)
        .Field("okbtn", &UnionLeaderChangeAlert::okbtn)
        .Handler("okBtn", &UnionLeaderChangeAlert::okBtn)
        .Handler("cancelBtn", &UnionLeaderChangeAlert::cancelBtn);
}

Ref<UnionLeaderChangeAlert> UnionLeaderChangeAlert::create() { return Instantiate<UnionLeaderChangeAlert>(kTemplate); }

void UnionLeaderChangeAlert::OnCreate() {
    BaseCanvas::OnCreate();
    // Stays off until SetclcVO receives the first pick.
    okbtn->SetInteractable(false);
    UnionManageService::GetInstance()->Listen(UnionManageService::AL_LEADER_CHANGE,
                                              {this, [this] { GetNode()->Destroy(); }});
}

void UnionLeaderChangeAlert::OnStart() {
    BaseCanvas::OnStart();
    Reschedule(SHOW_VIEW_DELAY, &UnionLeaderChangeAlert::Fill);
}

// The service's list is passed on whole, the player included; ChangeLeaderRender removes the
// player's own row when it comes to be drawn.
void UnionLeaderChangeAlert::Fill() {
    changeSVList->SetDataProvider(
        DataProviderUtil::GetDataProvier(UnionMemberService::GetInstance()->GetUnionUserList()));
}

// A null pick clears the choice but does not turn the button off again; the check in okBtn covers
// that case.
void UnionLeaderChangeAlert::SetclcVO(const Ptr<ChangeLeaderClickVO>& pick) {
    m_ClcVO = pick;
    if (pick && !okbtn->Interactable()) okbtn->SetInteractable(true);
}

// The press is recorded in either case, but a request needs a pick. Nothing is closed here: that
// is left to the AL_LEADER_CHANGE listener set in OnCreate.
void UnionLeaderChangeAlert::okBtn() {
    CP::Record("UnionLeaderChangeAlert/Panel/changeLeader/Panel/Panel/OKBtn", "", "");
    if (m_ClcVO) UnionManageService::GetInstance()->reqChangeLeader(m_ClcVO->usInfo->uin);
}

void UnionLeaderChangeAlert::cancelBtn() {
    CP::Record("UnionLeaderChangeAlert/Panel/changeLeader/Panel/Panel/CancelBtn", "", "");
    GetNode()->Destroy();
}

void ChangeLeaderRender::Describe(Type<ChangeLeaderRender>& type) {
    type.Field("m_Portrait", &ChangeLeaderRender::m_Portrait)
        .Field("m_NameText", &ChangeLeaderRender::m_NameText)
        .Field("m_LevelText", &ChangeLeaderRender::m_LevelText)
        .Field("m_RankText", &ChangeLeaderRender::m_RankText)
        .Field("m_PowerText", &ChangeLeaderRender::m_PowerText)
        .Field("m_TimeText", &ChangeLeaderRender::m_TimeText);
}

void ChangeLeaderRender::OnSetData() {
    ARender::OnSetData();
    m_UpdateSelectRender = true;
    m_UserSimpleInfo = nullptr;
    SetDisableRenderDuration(DisableButton::kUntilClosed);
    // The row is held disabled until RefreshView has a summary to draw.
    SetDisableRender(true);
    if (const auto member = data().As<DBUnionUser>())
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(member->user_id, {this, &ChangeLeaderRender::OnSummary});
}

void ChangeLeaderRender::OnSummary(const Ptr<UserSimpleInfo>& info) {
    // The row may show another member by now: a summary of someone else is not this row's.
    const auto member = data().As<DBUnionUser>();
    if (m_Destroyed || !info || !member || info->uin != member->user_id) return;
    m_UserSimpleInfo = info;
    SetInvalidate(true);
}

void ChangeLeaderRender::RefreshView() {
    const auto member = data().As<DBUnionUser>();
    if (!m_UserSimpleInfo || !member) return;
    const UserSimpleInfo& info = *m_UserSimpleInfo;
    // The list is there to choose somebody else, so the player's own row destroys its node and
    // returns before anything is drawn.
    if (info.uin == LoginService::GetInstance()->UID()) {
        GetNode()->Destroy();
        return;
    }
    TResources::LoadSprite(m_Portrait, PlayerIconConfProxy::GetInstance()->GetPlayerIcon(info.user_pic), "png");
    m_NameText->SetText(info.name);
    m_LevelText->SetText(LM::GetText("com@Lv", LM::GetFormat(info.user_level)));
    // The rank is part of the text key: rank 2 looks up com@UnionRank2.
    m_RankText->SetText(LM::GetText("com@UnionRank" + std::to_string(member->user_level)));
    m_PowerText->SetText(LM::GetFormat(member->score));
    m_TimeText->SetText(info.last_login_time == 0
                            ? std::string()
                            : "(" + TimeUtil::GetTimeStringFromNowShort(info.last_login_time) + ")");
    SetDisableRender(false);
}

void ChangeLeaderRender::OnClickRender(const Vec3&) {
    const auto member = data().As<DBUnionUser>();
    // A click before the summary has come picks nothing.
    if (!member || !m_UserSimpleInfo) return;
    const auto pick = New<ChangeLeaderClickVO>();
    pick->rank = member->user_level;
    // The hand-over goes to the member this row lists, whatever summary it holds.
    pick->usInfo = New<UserSimpleInfo>(*m_UserSimpleInfo);
    // Written to the copy made above, so the summary the row itself holds is not altered.
    pick->usInfo->uin = member->user_id;
    if (const auto alert = GetNode()->GetComponentInParent<UnionLeaderChangeAlert>()) alert->SetclcVO(pick);
}

// The child node cbg marks the chosen row; a row without one simply shows no mark.
void ChangeLeaderRender::OnSelect() {
    if (const Ref<Node> chosen = GetNode()->Find("cbg")) chosen->SetActive(true);
}

void ChangeLeaderRender::OnDisSelect() {
    if (const Ref<Node> chosen = GetNode()->Find("cbg")) chosen->SetActive(false);
}

void ElectedUnionLeaderAlert::Describe(Type<ElectedUnionLeaderAlert>& type) {
    type.Handler("Onclick", &ElectedUnionLeaderAlert::Onclick);
}

Ref<ElectedUnionLeaderAlert> ElectedUnionLeaderAlert::Create() {
    // An open notice is found by node name: the last part of kTemplate followed by (Clone). If the
    // template is renamed, this string has to follow, or a second notice could open while the
    // first is still there.
    if (const Ref<Node> open = Scene::Find("ElectedUnionLeaderAlert(Clone)"))
        return open->GetComponent<ElectedUnionLeaderAlert>();
    return Instantiate<ElectedUnionLeaderAlert>(kTemplate);
}

void ElectedUnionLeaderAlert::Onclick() { GetNode()->Destroy(); }

} // namespace zen
