#include "alliance/views/info/PlayerUnionInfoView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/model/UnionWarUpdateManager.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/views/UnionTexts.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/war/UnionWarView.h"
#include "base/Log.h"
#include "core/DataProviderUtil.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/buttons/ButtonColors.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {

void PlayerUnionInfoView::Describe(Type<PlayerUnionInfoView>& type) {
    type.Field("m_TitleText", &PlayerUnionInfoView::m_TitleText)
        .Field("m_SimpleTab", &PlayerUnionInfoView::m_SimpleTab)
        .Field("m_LoadPanel", &PlayerUnionInfoView::m_LoadPanel)
        .Field("m_UnionIcon", &PlayerUnionInfoView::m_UnionIcon)
        .Field("m_NickText", &PlayerUnionInfoView::m_NickText)
        .Field("m_NameText", &PlayerUnionInfoView::m_NameText)
        .Field("m_LeaderText", &PlayerUnionInfoView::m_LeaderText)
        .Field("m_PopulationText", &PlayerUnionInfoView::m_PopulationText)
        .Field("m_PowerText", &PlayerUnionInfoView::m_PowerText)
        .Field("m_LevelText", &PlayerUnionInfoView::m_LevelText)
        .Field("m_ExpText", &PlayerUnionInfoView::m_ExpText)
        .Field("m_ExpBar", &PlayerUnionInfoView::m_ExpBar)
        .Field("m_NoticeText", &PlayerUnionInfoView::m_NoticeText)
        .Field("m_WarPanel", &PlayerUnionInfoView::m_WarPanel)
        .Field("m_WarStatus", &PlayerUnionInfoView::m_WarStatus)
        .Field("m_WarTimeText", &PlayerUnionInfoView::m_WarTimeText)
        .Field("m_WarStatusText", &PlayerUnionInfoView::m_WarStatusText)
        .Field("m_WarButton", &PlayerUnionInfoView::m_WarButton)
        .Field("m_JoinButton", &PlayerUnionInfoView::m_JoinButton)
        .Field("m_JoinText", &PlayerUnionInfoView::m_JoinText)
        .Field("m_MemberList", &PlayerUnionInfoView::m_MemberList)
        .Handler("OnWarBtnClick", &PlayerUnionInfoView::OnWarBtnClick)
        .Handler("OnJoinBtnClickEvent", &PlayerUnionInfoView::OnJoinBtnClickEvent);
}

Ref<PlayerUnionInfoView> PlayerUnionInfoView::Create() { return Instantiate<PlayerUnionInfoView>(kTemplate); }

void PlayerUnionInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    m_SimpleTab->OnTabChangeEvent.Add({this, &PlayerUnionInfoView::OnTabChangeEvent});
    using S = UnionCreateAndJoinService;
    const auto service = S::GetInstance();
    service->Listen(S::ON_GET_UNION_COMPLEX_INFO, {this, &PlayerUnionInfoView::OnComplexInfo});
    service->Listen(S::ON_UNION_WAR_INFO_CHANGE, {this, &PlayerUnionInfoView::RefreshWar});
    // The whole answer: the list for the alliance finder keeps only the player's own server.
    service->Listen(S::ON_GET_UNION_SIMPLE_INFO, {this, &PlayerUnionInfoView::OnSummaries});
    m_JoinButton->GetNode()->SetActive(false);
}

void PlayerUnionInfoView::OnDestroy() {
    m_Destroyed = true;
    BaseCanvas::OnDestroy();
}

void PlayerUnionInfoView::SetPreViewIfAny(const Ref<Node>& pPreView) {
    if (pPreView) SetPreView(pPreView, true);
}

void PlayerUnionInfoView::InitView(int nUnionID, const Ref<Node>& pPreView) {
    m_UnionID = nUnionID;
    Log::Info("PlayerUnionInfoView - UnionID : {}", nUnionID);
    if (const auto service = UnionCreateAndJoinService::Existing()) service->ReqUnionComplexInfo({nUnionID});
    SetPreViewIfAny(pPreView);
    m_Invalidate = true;
    AskSummary();
}

void PlayerUnionInfoView::InitView(const Ptr<UnionComplexInfo>& info, const Ref<Node>& pPreView) {
    m_UnionComplexInfo = info;
    m_UnionID = info->union_id;
    SetPreViewIfAny(pPreView);
    m_Invalidate = true;
    AskSummary();
}

void PlayerUnionInfoView::AskSummary() {
    GetUnionSimpleInfoUint = UnionCreateAndJoinService::GetInstance()->ReqGetUnionSimpleInfo({m_UnionID});
}

void PlayerUnionInfoView::OnTabChangeEvent(int nIndex) {
    m_TitleText->SetText(LM::GetText(nIndex != 0 ? "Union@Member" : "PlayerUnionInfoView@Title"));
    m_Invalidate = true;
}

void PlayerUnionInfoView::OnUpdate() {
    if (std::exchange(m_Invalidate, false)) RefreshView();
}

void PlayerUnionInfoView::RefreshView() {
    m_Invalidate = false;
    m_LoadPanel->SetActive(!m_UnionComplexInfo);
    if (!m_UnionComplexInfo) return;
    UnionComplexInfo& info = *m_UnionComplexInfo;
    UnionMemberService::SortMembers(info.user_list);
    if (m_SimpleTab->SelectedIndex() != 0) {
        m_MemberList->SetDataProvider(DataProviderUtil::GetDataProvier(info.user_list));
        return;
    }
    m_UnionIcon->SetUnionIconInfo(info.union_icon_info);
    m_NickText->SetText(info.union_nick);
    m_NameText->SetText(info.union_name);
    SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(info.union_boss, {this, &PlayerUnionInfoView::OnLeader});
    const auto levels = UnionLevelConfProxy::GetInstance();
    const Ptr<UnionLevelVO> level = levels->GetUnionLevelVO(info.union_exp);
    m_PowerText->SetText(LM::GetFormat(info.union_score));
    m_LevelText->SetText(LM::GetText("com@Lv", level->ID));
    const uint64_t gained = info.union_exp - level->Experience;
    m_ExpText->SetText(LM::GetSlashText(static_cast<int64_t>(gained), static_cast<int64_t>(level->ExperienceRange)));
    if (level->ExperienceRange > 0)
        m_ExpBar->SetValue(static_cast<float>(static_cast<double>(gained) /
                                              static_cast<double>(level->ExperienceRange) * m_ExpBar->Max()));
    if (ussii->union_server < 1) {
        m_PopulationText->SetText(LM::GetText("com@loading..."));
    } else {
        m_PopulationText->SetText(LM::GetSlashText(
            info.user_list.Count(), levels->GetUnionPopulationLimitByKAndLevel(ussii->union_server, level->ID)));
    }
    m_NoticeText->SetText(info.desc);
    RefreshWar();
}

void PlayerUnionInfoView::OnLeader(const Ptr<UserSimpleInfo>& info) {
    if (!m_Destroyed && info) m_LeaderText->SetText(info->name);
}

void PlayerUnionInfoView::RefreshWar() {
    m_CountDown.Stop();
    const auto login = LoginService::GetInstance();
    const bool live = m_SimpleTab->SelectedIndex() == 0 && NodeProxy::K() == login->BaseK() && login->HasUnion() &&
                      m_UnionID != login->UnionID();
    if (!live) {
        m_FightInfo = nullptr;
        m_WarPanel->SetActive(false);
        m_WarButton->SetActive(false);
        m_WarStatus->SetColor(Color::Clear());
        return;
    }
    m_FightInfo = UnionCreateAndJoinService::GetInstance()->GetFightInfoByUnionID(m_UnionID);
    if (m_FightInfo) {
        m_WarPanel->SetActive(true);
        m_WarStatus->SetColor(FontColorExtensionMethods::GetColor(
            m_FightInfo->type == UnionWarUpdateManager::Fighting ? FontColor::RED : FontColor::YELLOW));
        m_WarStatusText->SetText(LM::GetText("com@UnionWarStatus" + std::to_string(m_FightInfo->type)));
        m_WarButton->SetActive(false);
        m_CountDown = StartTask(CountDown());
        return;
    }
    m_WarPanel->SetActive(false);
    m_WarStatus->SetColor(FontColorExtensionMethods::GetColor(FontColor::GREEN));
    m_WarStatusText->SetText(LM::GetText("com@UnionWarStatus0"));
    m_WarTimeText->SetText("");
    m_WarButton->SetActive(UnionMemberService::GetInstance()->MyUnionUser()->user_level >= kOfficerRank);
}

Task PlayerUnionInfoView::CountDown() {
    while (m_FightInfo) {
        m_WarTimeText->SetText(TimeUtil::GetTimeString(UnionWarUpdateManager::GetLeftTime(m_FightInfo)));
        co_await Wait::Seconds(1);
    }
}

void PlayerUnionInfoView::OnComplexInfo(const List<Ptr<UnionComplexInfo>>& list) {
    const Ptr<UnionComplexInfo> found = list.Find([this](const auto& info) { return info->union_id == m_UnionID; });
    if (!found) return;
    m_UnionComplexInfo = found;
    m_Invalidate = true;
}

void PlayerUnionInfoView::OnSummaries(const List<Ptr<UnionSimpleInfo>>& list, uint32_t uTransDex) {
    if (uTransDex != GetUnionSimpleInfoUint) return;
    if (list.Empty()) return;
    const Ptr<UnionSimpleInfo> found =
        list.Find([this](const Ptr<UnionSimpleInfo>& info) { return info && info->union_id == m_UnionID; });
    if (!found) return;
    ussii = found;
    RefreshJoinButton();
}

void PlayerUnionInfoView::RefreshJoinButton() {
    const auto levels = UnionLevelConfProxy::GetInstance();
    // Without a server no member limit can be looked up; the button keeps its state until one is known.
    if (ussii->union_server < 1) return;
    const int limit =
        levels->GetUnionPopulationLimitByKAndLevel(ussii->union_server, levels->GetUnionLevel(ussii->union_exp));
    if (m_UnionComplexInfo) m_PopulationText->SetText(LM::GetSlashText(m_UnionComplexInfo->user_list.Count(), limit));
    const auto [key, enabled] = UnionTexts::JoinButton(*ussii, limit);
    m_JoinText->SetText(LM::GetText(key));
    m_JoinButton->SetInteractable(enabled);
    m_JoinButton->GetNode()->SetActive(!LoginService::GetInstance()->HasUnion());
}

void PlayerUnionInfoView::OnJoinBtnClickEvent() {
    if (ussii->open_flag == 1) {
        SendAnalyticsEvent("apply_alliance");
    }
    const uint32_t sent = UnionCreateAndJoinService::GetInstance()->ReqJoinUnion(
        m_UnionComplexInfo ? m_UnionComplexInfo->union_id : m_UnionID);
    // Nothing went out, so nothing was applied for.
    if (sent == 0) return;
    m_JoinText->SetText(LM::GetText("com@CAJURText_1"));
    // Once answered the button says what holds then: applied when the server took the request, as before when not.
    ButtonLoading::Show(sent, m_JoinButton, false, {this, [this] { RefreshJoinButton(); }});
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_CREATE_UNION,
                                                     {this, &PlayerUnionInfoView::OnJoined});
}

void PlayerUnionInfoView::OnWarBtnClick() {
    const auto pvp = PvPService::Existing();
    if (pvp && pvp->IsSelfWillInFight()) {
        Alert::Show(nullptr, LM::GetText("com@WarFightEventAlert"));
        return;
    }
    const Ptr<DBUnionData>& own = LoginService::GetInstance()->LoginInfo()->union_data;
    if (own && own->fight_list.Count() < kMaxWars && m_UnionComplexInfo) {
        UnionWarAlert::Create(m_UnionComplexInfo);
        return;
    }
    Alert::Show(nullptr, LM::GetText("com@WarAlert"));
}

void PlayerUnionInfoMemberRender::ShowLastLogin(const UserSimpleInfo&) {
    m_TimeText->SetText(LM::GetText("com@Unknown"));
}

} // namespace zen
