/*
 * Lists the ids of the players who applied to the alliance and sends the answer to each. The view
 * sets the list again whenever it is enabled or the service reports a change, and closes itself
 * once the player has no alliance. A row starts disabled, asks for the applicant's summary and is
 * enabled when that has been drawn; a click on either button sends one request and blocks both.
 */
#include "alliance/views/member/UnionApprovalView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "social/PlayerIconConfProxy.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/block/DisableButton.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void UnionApprovalView::Describe(Type<UnionApprovalView>& type) {
    type.Field("m_pSimpleVList", &UnionApprovalView::m_pSimpleVList)
        .Field("m_pMaskPanel", &UnionApprovalView::m_pMaskPanel);
}

Ref<UnionApprovalView> UnionApprovalView::Create() { return Instantiate<UnionApprovalView>(kTemplate); }

void UnionApprovalView::OnCreate() {
    BaseCanvas::OnCreate();
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_UNION_APPLY_LIST_CHANGE,
                                                     {this, &UnionApprovalView::RefreshView});
}

void UnionApprovalView::OnEnable() {
    BaseCanvas::OnEnable();
    RefreshView();
}

void UnionApprovalView::RefreshView() {
    const auto login = LoginService::GetInstance();
    // This also guards the read of union_data below, for example when the player loses the
    // alliance while the view is open.
    if (!login->HasUnion()) {
        DestroyCanvas();
        return;
    }
    const List<int>& applicants = login->LoginInfo()->union_data->join_id_list;
    m_pSimpleVList->SetDataProvider(DataProviderUtil::GetDataProvier(applicants));
    // The mask panel stands in for the rows when nobody has applied.
    m_pMaskPanel->SetActive(applicants.Empty());
}

void UnionApprovalRender::Describe(Type<UnionApprovalRender>& type) {
    type.Field("m_Portrait", &UnionApprovalRender::m_Portrait)
        .Field("m_NameText", &UnionApprovalRender::m_NameText)
        .Field("m_LevelText", &UnionApprovalRender::m_LevelText)
        .Field("m_PowerText", &UnionApprovalRender::m_PowerText)
        .Field("m_AgreeButton", &UnionApprovalRender::m_AgreeButton)
        .Field("m_RejectButton", &UnionApprovalRender::m_RejectButton)
        .Handler("OnAgreeBtnClick", &UnionApprovalRender::OnAgreeBtnClick)
        .Handler("OnRejectBtnClick", &UnionApprovalRender::OnRejectBtnClick);
}

void UnionApprovalRender::OnSetData() {
    ARender::OnSetData();
    m_UserSimpleInfo = nullptr;
    // The row stays disabled until RefreshView has a summary in hand, so no answer can be given
    // for an applicant who is still loading.
    SetDisableRenderDuration(DisableButton::kUntilClosed);
    SetDisableRender(true);
    if (data().Is<int>())
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(data().As<int>(), {this, &UnionApprovalRender::OnSummary});
}

void UnionApprovalRender::OnSummary(const Ptr<UserSimpleInfo>& info) {
    // The row may show another applicant by now.
    if (m_Destroyed || !info || !data().Is<int>() || info->uin != data().As<int>()) return;
    m_UserSimpleInfo = info;
    SetInvalidate(true);
}

void UnionApprovalRender::RefreshView() {
    if (!m_UserSimpleInfo) return;
    const UserSimpleInfo& info = *m_UserSimpleInfo;
    TResources::LoadSprite(m_Portrait, PlayerIconConfProxy::GetInstance()->GetPlayerIcon(info.user_pic), "png");
    m_NameText->SetText(info.name);
    m_LevelText->SetText(LM::GetText("com@Lv", LM::GetFormat(info.user_level)));
    m_PowerText->SetText(LM::GetFormat(info.score));
    // Comes last, so the row is enabled only when it already shows whom its buttons act on.
    SetDisableRender(false);
}

// Both are blocked after either click, so the same row does not go on to accept and refuse one
// applicant.
void UnionApprovalRender::BlockButtons() {
    DisableButton::Show(m_AgreeButton);
    DisableButton::Show(m_RejectButton);
}

void UnionApprovalRender::OnAgreeBtnClick() {
    // The id sent comes from the summary, which OnSummary has matched to this row's applicant.
    // Until it arrives a click does nothing.
    if (!m_UserSimpleInfo) return;
    UnionCreateAndJoinService::GetInstance()->reqAcceptUser(m_UserSimpleInfo->uin);
    BlockButtons();
}

void UnionApprovalRender::OnRejectBtnClick() {
    if (!m_UserSimpleInfo) return;
    UnionCreateAndJoinService::GetInstance()->reqRefuseUser(m_UserSimpleInfo->uin);
    BlockButtons();
}

} // namespace zen
