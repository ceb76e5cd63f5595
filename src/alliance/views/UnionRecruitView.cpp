/*
 * Offers an alliance random pages of players to recruit. Opening the view requests a list of
 * player ids; each refresh draws a page from it and requests those players' summaries, which then
 * fill the rows. When the ids run out, a new list is fetched, until the server sends an empty one.
 * The view stays busy from a request to its answer, and a request number ties summaries to the
 * page that asked for them. Each row sends its own invitation, while a broadcast to all goes
 * through checks on member count and waiting time.
 */
#include "alliance/views/UnionRecruitView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionRecruitService.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/views/recruit/UnionRecruitBroadcastView.h"
#include "base/Log.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TimeUtil.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {

void UnionRecruitView::Describe(Type<UnionRecruitView>& type) {
    type.Field("m_SimpleVList", &UnionRecruitView::m_SimpleVList)
        .Field("m_LoadingMask", &UnionRecruitView::m_LoadingMask)
        .Field("m_RefreshButton", &UnionRecruitView::m_RefreshButton)
        .Field("m_Empty", &UnionRecruitView::m_Empty)
        .Handler("OnRefreshBtnClick", &UnionRecruitView::OnRefreshPressed)
        .Handler("OnRecruitBtnClick", &UnionRecruitView::OnRecruitBtnClick)
        .Handler("OnEditBtnClick", &UnionRecruitView::OnEditBtnClick);
}

Ref<UnionRecruitView> UnionRecruitView::Create() { return Instantiate<UnionRecruitView>(kTemplate); }

void UnionRecruitView::OnStart() {
    BaseCanvas::OnStart();
    // Filled in only when empty, so a message set earlier is kept when the view opens again.
    if (g_RecruitMessage.empty()) g_RecruitMessage = kDefaultMessage;
    const auto recruits = UnionRecruitService::GetInstance();
    // Both listeners must be in place before OnRefreshBtnClick below sends the first request.
    recruits->Listen(UnionRecruitService::ON_GET_USER_LIST_SUCCESS, {this, &UnionRecruitView::OnUserList});
    recruits->Listen(UnionRecruitService::ON_GET_USER_LIST_FAIL, {this, &UnionRecruitView::OnUserListFail});
    OnRefreshBtnClick(false);
}

void UnionRecruitView::OnDestroy() {
    if (const auto recruits = UnionRecruitService::Existing()) {
        recruits->RemoveEventListener(UnionRecruitService::ON_GET_USER_LIST_SUCCESS,
                                      {this, &UnionRecruitView::OnUserList});
        recruits->RemoveEventListener(UnionRecruitService::ON_GET_USER_LIST_FAIL,
                                      {this, &UnionRecruitView::OnUserListFail});
    }
    // Needed when the view closes while a page's summaries are still on their way.
    StopListeningForSummaries();
    BaseCanvas::OnDestroy();
}

// Mask and button change together, so the button cannot start a second refresh while an answer is
// pending.
void UnionRecruitView::SetBusy(bool busy) {
    m_LoadingMask->SetActive(busy);
    m_RefreshButton->SetInteractable(!busy);
}

// With ids in hand it draws a page. With none it asks for a new list and stays busy, and
// OnUserList calls it again once the ids are there. The list pointer is null until the first
// answer.
void UnionRecruitView::OnRefreshBtnClick(bool bToggleByUser) {
    SetBusy(true);
    if (!m_UserIDList || m_UserIDList->Empty()) {
        // Set by an answer without usable ids. Without this check, OnUserList would call back here
        // with an empty list and the same request would go out again and again.
        if (m_NoneLeft) {
            m_SimpleVList->SetDataProvider(List<Ptr<UserSimpleInfo>>());
            m_Empty->SetActive(true);
            return SetBusy(false);
        }
        UnionRecruitService::GetInstance()->GetUserList();
        return;
    }
    List<int> page;
    // Drawing removes the id, so one entry of the list cannot appear on two pages. The last page
    // may be short: with a page size of 10, 25 ids give pages of 10, 10 and 5, and the refresh
    // after that fetches a new list.
    while (!m_UserIDList->Empty() && page.Count() < kPageSize) {
        page.Add(m_UserIDList->RemoveAt(Random::Range(0, m_UserIDList->Count())));
    }
    // The calls made by OnStart and OnUserList pass false, which keeps automatic refreshes out of
    // the statistics.
    if (bToggleByUser) {
        if (const auto analytics = AnalyticsManager::Existing())
            analytics->CustomEvent("btn_alliance_recruitment_refresh");
    }
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    // These listeners live for one page: they are added with its request and dropped when its
    // answer arrives or the view closes.
    alliance->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO, {this, &UnionRecruitView::OnSummaries});
    alliance->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                     {this, &UnionRecruitView::OnSummariesFail});
    m_TransDex = alliance->reqUserSimpleInfo(page);
}

void UnionRecruitView::OnUserList(List<int> ids) {
    // Holds the full count before the filter; the difference afterwards is the number of zeros. 30
    // ids of which 28 remain are logged as 2.
    const int zeros = ids.Count();
    ids.RemoveAll([](int id) { return id == 0; });
    if (ids.Count() != zeros) Log::Error("UnionRecruitView - 获取了ID是0的玩家,数量 : {}", zeros - ids.Count());
    // Read after the filter, so a list of nothing but zeros counts as empty, and before the move
    // below takes the contents.
    m_NoneLeft = ids.Empty();
    m_UserIDList = std::move(ids);
    OnRefreshBtnClick(false);
}

void UnionRecruitView::OnUserListFail() { FailAndClose(); }

void UnionRecruitView::FailAndClose() {
    // The view closes when the alert calls back. Until then it stays busy, as neither failure path
    // lifts the mask.
    Alert::Show({this, [this](const Value&) { DestroyCanvas(); }}, LM::GetText("com@GetRecruitUserFailed"));
}

void UnionRecruitView::StopListeningForSummaries() {
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                      {this, &UnionRecruitView::OnSummaries});
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                      {this, &UnionRecruitView::OnSummariesFail});
    }
}

void UnionRecruitView::OnSummaries(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex) {
    // The event comes from a shared service and can carry the answer to another request. Such an
    // answer is passed over, and the view goes on listening for its own.
    if (uTransDex != m_TransDex) return;
    StopListeningForSummaries();
    SetBusy(false);
    // The event's list is const, so sorting needs a list of the view's own. The latest login comes
    // first, and players with a login time of 0 end up last.
    List<Ptr<UserSimpleInfo>> candidates = summaries;
    candidates.Sort([](const Ptr<UserSimpleInfo>& a, const Ptr<UserSimpleInfo>& b) {
        return a->last_login_time > b->last_login_time;
    });
    m_Empty->SetActive(candidates.Empty());
    m_SimpleVList->SetDataProvider(candidates);
}

void UnionRecruitView::OnSummariesFail(int /*result*/, uint32_t uTransDex) {
    if (uTransDex != m_TransDex) return;
    StopListeningForSummaries();
    FailAndClose();
}

void UnionRecruitView::OnRecruitBtnClick() {
    const auto login = LoginService::GetInstance();
    const Ptr<DBUnionData> alliance = login->LoginInfo()->union_data;
    if (!alliance) return;
    const auto levels = UnionLevelConfProxy::GetInstance();
    // Two steps: the experience gives the level, then the level and the player's server give the
    // limit.
    const int limit =
        levels->GetUnionPopulationLimitByKAndLevel(login->BaseK(), levels->GetUnionLevel(alliance->union_exp));
    // A full alliance is refused here first, whatever the waiting time: with a limit of 50, the
    // 50th member already closes recruiting.
    if (alliance->user_list.Count() >= limit) {
        Alert::Show(nullptr, LM::GetText("UnionRecruit@PopulationAlert"));
    } else if (login->ServerTimeInt64() - alliance->recruit_time < UnionRecruitService::kBroadcastPeriod) {
        // Reached only when there is room. A gap exactly as long as the period is enough to
        // broadcast again.
        Alert::Show(nullptr, LM::GetText("com@RecruitCD"));
    } else {
        UnionRecruitBroadcastView::Create();
    }
}

void UnionRecruitView::OnEditBtnClick() {
    // The message changes only when the dialog calls back with one.
    UnionRecruitMessageView::Create([](const std::string& message) { SetRecruitMessage(message); });
}

void UnionRecruitRender::Describe(Type<UnionRecruitRender>& type) {
    type.Field("m_NameText", &UnionRecruitRender::m_NameText)
        .Field("m_LevelText", &UnionRecruitRender::m_LevelText)
        .Field("m_PowerText", &UnionRecruitRender::m_PowerText)
        .Field("m_TimeText", &UnionRecruitRender::m_TimeText)
        .Field("m_RecruitButton", &UnionRecruitRender::m_RecruitButton)
        .Handler("OnRecruitBtnClick", &UnionRecruitRender::OnRecruitBtnClick);
}

void UnionRecruitRender::RefreshView() {
    m_UserSimpleInfo = data().As<UserSimpleInfo>();
    // A row without data returns here and leaves its labels as they were.
    if (!m_UserSimpleInfo) return;
    const UserSimpleInfo& info = *m_UserSimpleInfo;
    m_UserID = info.uin;
    m_NameText->SetText(info.name);
    m_LevelText->SetText(LM::GetText("com@Lv", LM::GetFormat(info.user_level)));
    m_PowerText->SetText(LM::GetFormat(info.score));
    // A login time of 0 is shown as blank; subtracting it would make the absence as long as the
    // whole server clock.
    if (info.last_login_time != 0) {
        const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
        // The cast keeps the subtraction signed. A login slightly ahead of the server clock gives
        // a negative absence, which counts as recent.
        const int64_t away = now - static_cast<int64_t>(info.last_login_time);
        m_TimeText->SetText("(" + TimeUtil::GetTimeStringFromNowShort(info.last_login_time) + ")");
        // With a parameter of 1000, an absence of 999 is white and one of 1000 is red.
        const bool recent = away < ParamConfProxy::GetInstance()->GetParam<int64_t>("change_username_offline_time");
        m_TimeText->SetColor(FontColorExtensionMethods::GetColor(recent ? FontColor::WHITE : FontColor::RED));
    } else {
        m_TimeText->SetText("");
    }
    // OnRecruitBtnClick switches the button off, so a row that receives data has to switch it on
    // again.
    m_RecruitButton->SetInteractable(true);
}

void UnionRecruitRender::OnRecruitBtnClick() {
    // Switched off before sending, so a second press cannot invite the same player again. It stays
    // off until the row is next refreshed with data.
    m_RecruitButton->SetInteractable(false);
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent("btn_alliance_recruitment_recruit", m_UserSimpleInfo ? m_UserSimpleInfo->user_level : 0,
                               m_UserSimpleInfo ? m_UserSimpleInfo->score : 0);
    }
    // Uses the id stored by the last refresh that had data.
    UnionRecruitService::GetInstance()->Recruit(m_UserID);
}

} // namespace zen
