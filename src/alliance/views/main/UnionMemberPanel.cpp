/*
 * Fills the member list of the alliance screen and draws its rows. The panel hands the service's
 * member records to the list; a row takes rank and power from its record and asks
 * SimpleInfoManager for the summary that gives name, level and last login. The summary may come
 * later, is checked against the row's present member and only then marks the row for redraw.
 * Member change events reach both the panel, which may replace the whole list, and the enabled
 * rows, which update themselves.
 */
#include "alliance/views/main/UnionMemberPanel.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/views/UnionRecruitView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "alliance/views/member/UnionMemberManagerView.h"
#include "core/DataProviderUtil.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void UnionMemberPanel::Describe(Type<UnionMemberPanel>& type) {
    type.Field("m_SimpleVList", &UnionMemberPanel::m_SimpleVList)
        .Field("m_RecruitButton", &UnionMemberPanel::m_RecruitButton)
        .Handler("OnRecruitBtnClick", &UnionMemberPanel::OnRecruitBtnClick);
}

void UnionMemberPanel::OnCreate() {
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_UNION_MEMBER_CHANGE,
                                                     {this, &UnionMemberPanel::RefreshView});
}

void UnionMemberPanel::OnStart() {
    m_RecruitButton->SetActive(UnionMemberService::GetInstance()->MyUnionUser()->user_level >= kRecruitFromRank);
    RefreshView();
}

void UnionMemberPanel::RefreshView() {
    const List<Ptr<DBUnionUser>> members = UnionMemberService::GetInstance()->GetUnionUserList();
    const Ptr<List<Value>> shown = m_SimpleVList->dataProvider();
    // A member's change comes as a new record and may move them in the order: the rows are kept only while they show
    // these very records in this order, whatever their number.
    const auto same = [&] {
        // Having no provider yet counts as different, so the first call fills the list. Equal
        // counts also keep the index below within both lists.
        if (!shown || shown->Count() != members.Count()) return false;
        for (int i = 0; i < members.Count(); ++i)
            if ((*shown)[i].As<DBUnionUser>() != members[i]) return false;
        return true;
    };
    // With A, B and C shown, a new record for B differs at index 1, so the whole list is set
    // again.
    if (same()) return;
    m_SimpleVList->SetDataProvider(DataProviderUtil::GetDataProvier(members));
}

void UnionMemberPanel::OnRecruitBtnClick() {
    SendAnalyticsEvent("btn_alliance_recruitment");
    const Ref<UnionRecruitView> view = UnionRecruitView::Create();
    if (const auto screen = GetNode()->GetComponentInParent<UnionFiveViewBG>())
        view->SetPreView(screen->GetNode(), true);
}

void UnionMemberSimpleRender::Describe(Type<UnionMemberSimpleRender>& type) {
    type.Field("m_RankImage", &UnionMemberSimpleRender::m_RankImage)
        .Field("m_NameText", &UnionMemberSimpleRender::m_NameText)
        .Field("m_LevelText", &UnionMemberSimpleRender::m_LevelText)
        .Field("m_PowerText", &UnionMemberSimpleRender::m_PowerText)
        .Field("m_TimeText", &UnionMemberSimpleRender::m_TimeText);
}

// A row can be given another member, so the old summary is dropped before the new one is asked
// for. RefreshView draws nothing until that arrives.
void UnionMemberSimpleRender::OnSetData() {
    ARender::OnSetData();
    m_UserSimpleInfo = nullptr;
    m_NameText->SetText(LM::GetText("com@loading..."));
    if (const Ptr<DBUnionUser> member = Member())
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(member->user_id,
                                                             {this, &UnionMemberSimpleRender::OnSummary});
}

// An answer can come after the row was destroyed or given another member. Both are dropped, as is
// an empty one, so the row does not draw somebody else's summary.
void UnionMemberSimpleRender::OnSummary(const Ptr<UserSimpleInfo>& info) {
    if (m_Destroyed || !info) return;
    const Ptr<DBUnionUser> member = Member();
    if (!member || member->user_id != info->uin) return;
    m_UserSimpleInfo = info;
    SetInvalidate(true);
}

// The two user_level fields differ: on the member record it is the rank, which picks the icon, and
// on the summary it is the player's own level.
void UnionMemberSimpleRender::RefreshView() {
    const Ptr<DBUnionUser> member = Member();
    if (!m_UserSimpleInfo || !member) return;
    const UserSimpleInfo& info = *m_UserSimpleInfo;
    TResources::LoadSprite(m_RankImage, UnionMemberService::RankIcon(member->user_level), "png");
    m_NameText->SetText(info.name);
    m_LevelText->SetText(LM::GetText("com@Lv", LM::GetFormat(info.user_level)));
    m_PowerText->SetText(LM::GetFormat(member->score));
    ShowLastLogin(info);
}

void UnionMemberSimpleRender::ShowLastLogin(const UserSimpleInfo& info) {
    // A time of 0 leaves the text blank and the colour as it was.
    if (info.last_login_time == 0) {
        m_TimeText->SetText("");
        return;
    }
    m_TimeText->SetText("(" + TimeUtil::GetTimeStringFromNowShort(info.last_login_time) + ")");
    // The span is signed, so a login slightly ahead of the server clock comes out negative and
    // counts as recent. With a limit of 100, a span of 99 is white and one of 100 is red.
    const int64_t away = LoginService::GetInstance()->ServerTimeInt64() - static_cast<int64_t>(info.last_login_time);
    const bool recent = away < ParamConfProxy::GetInstance()->GetParam<int64_t>("change_username_offline_time");
    m_TimeText->SetColor(FontColorExtensionMethods::GetColor(recent ? FontColor::WHITE : FontColor::RED));
}

void UnionMemberRender::Describe(Type<UnionMemberRender>& type) {
    type.Field("m_Button", &UnionMemberRender::m_Button)
        .Handler("OnSettingBtnClick", &UnionMemberRender::OnSettingBtnClick);
}

void UnionMemberRender::OnSetData() {
    UnionMemberSimpleRender::OnSetData();
    m_DBUnionUser = Member();
    // The player's own row, and a row without a record, get a button that cannot be pressed.
    m_Button->SetInteractable(m_DBUnionUser && m_DBUnionUser->user_id != LoginService::GetInstance()->UID());
}

void UnionMemberRender::OnEnable() {
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_UNION_MEMBER_CHANGE,
                                                     {this, &UnionMemberRender::OnMemberChange});
}

void UnionMemberRender::OnDisable() {
    if (const auto service = UnionCreateAndJoinService::Existing())
        service->RemoveEventListener(UnionCreateAndJoinService::ON_UNION_MEMBER_CHANGE,
                                     {this, &UnionMemberRender::OnMemberChange});
}

// Compares the incoming record with the one kept by the last OnSetData, so the checks have to come
// before SetData. A member no longer in the service's list gives up the row. A rank change is also
// passed to the service, and as SetData takes the whole record, a power change that comes with it
// needs no second call. Changes to other fields are ignored here.
void UnionMemberRender::OnMemberChange(const Ptr<DBUnionUser>& record) {
    if (!record || !m_DBUnionUser || record->user_id != m_DBUnionUser->user_id) return;
    if (!UnionMemberService::GetInstance()->GetUnionUserByID(record->user_id)) return Recycle();
    if (record->user_level != m_DBUnionUser->user_level) {
        UnionMemberService::GetInstance()->OnAuthorityChange(record);
        SetData(record);
    } else if (record->score != m_DBUnionUser->score) {
        SetData(record);
    }
}

void UnionMemberRender::OnSettingBtnClick() {
    if (m_DBUnionUser) UnionMemberManagerView::Create(m_DBUnionUser);
}

} // namespace zen
