/*
 * Draws one tab of the alliance screen from the player's alliance record and opens the views
 * behind its buttons. Member, war and alliance data events set a mark that the next update turns
 * into one full redraw, while resource and log count events act at once. The full redraw also runs
 * the resource handler, which writes power, level, experience and population. A leader name that
 * is not at hand is requested from the alliance service, and m_TransDex holds the number of that
 * request until it is answered, fails or the panel goes.
 */
#include "alliance/views/main/UnionMainPanel.h"

#include "alliance/model/AllianceLogService.h"
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/views/UnionTexts.h"
#include "alliance/views/donation/UnionDonationAlert.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/log/UnionLogView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "alliance/views/member/UnionApprovalView.h"
#include "alliance/views/move/UnionJumpView.h"
#include "alliance/views/war/UnionWarView.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "login/LoginService.h"
#include "mail/views/MailWriteView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/view/Alert.h"
#include "ui/widgets/NumPanel.h"

namespace zen {

void UnionMainPanel::Describe(Type<UnionMainPanel>& type) {
    type.Field("m_UnionIcon", &UnionMainPanel::m_UnionIcon)
        .Field("m_NickText", &UnionMainPanel::m_NickText)
        .Field("m_NameText", &UnionMainPanel::m_NameText)
        .Field("m_LeaderText", &UnionMainPanel::m_LeaderText)
        .Field("m_PopulationText", &UnionMainPanel::m_PopulationText)
        .Field("m_PowerText", &UnionMainPanel::m_PowerText)
        .Field("m_LevelText", &UnionMainPanel::m_LevelText)
        .Field("m_ExpText", &UnionMainPanel::m_ExpText)
        .Field("m_ExpBar", &UnionMainPanel::m_ExpBar)
        .Field("m_ResourceIcon", &UnionMainPanel::m_ResourceIcon)
        .Field("m_ResourceText", &UnionMainPanel::m_ResourceText)
        .Field("m_DonationButton", &UnionMainPanel::m_DonationButton)
        .Field("m_WarBanner", &UnionMainPanel::m_WarBanner)
        .Field("m_PeaceBanner", &UnionMainPanel::m_PeaceBanner)
        .Field("m_ApprovalButton", &UnionMainPanel::m_ApprovalButton)
        .Field("m_ApprovalDot", &UnionMainPanel::m_ApprovalDot)
        .Field("m_MailButton", &UnionMainPanel::m_MailButton)
        .Field("m_JumpButton", &UnionMainPanel::m_JumpButton)
        .Field("m_CampaignButton", &UnionMainPanel::m_CampaignButton)
        .Field("m_LogBadge", &UnionMainPanel::m_LogBadge)
        .Handler("OnApprovalBtnClick", &UnionMainPanel::OnApprovalBtnClick)
        .Handler("OnWarBtnClick", &UnionMainPanel::OnWarBtnClick)
        .Handler("OnUnionLogBtnClick", &UnionMainPanel::OnUnionLogBtnClick)
        .Handler("OnUnionSourceHelpBtnClick", &UnionMainPanel::OnUnionSourceHelpBtnClick)
        .Handler("OnUnionJump", &UnionMainPanel::OnUnionJump)
        .Handler("OnSendALLBtnClick", &UnionMainPanel::OnSendALLBtnClick)
        .Handler("OnCampaignBtnClick", &UnionMainPanel::OnCampaignBtnClick);
}

void UnionMainPanel::OnCreate() {
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->Listen(UnionCreateAndJoinService::ON_UNION_MEMBER_CHANGE, {this, &UnionMainPanel::Invalidate});
    alliance->Listen(UnionCreateAndJoinService::ON_UNION_WAR_INFO_CHANGE, {this, &UnionMainPanel::Invalidate});
    const auto login = LoginService::GetInstance();
    login->Listen(LoginService::ON_UNION_DATA_CHAGNE, {this, &UnionMainPanel::Invalidate});
    // Unlike the three listeners above, this one does not wait for the next update: the figures
    // are written within the event.
    login->Listen(LoginService::ON_RESOURCE_CHANGE, {this, &UnionMainPanel::OnResourceChange});
    AllianceLogService::Started()->Listen(AllianceLogService::ON_LOG_NUM_CHANGE, {this, &UnionMainPanel::SetLogBadge});
    m_JumpButton->SetActive(false);
    SetLogBadge();
    ReadDonationRule();
    Invalidate();
}

void UnionMainPanel::OnUpdate() {
    if (m_Invalidate) RefreshView();
}

void UnionMainPanel::OnDestroy() { StopWaitingForLeader(); }

// The click handlers hand this node to the views they open and use the result directly, so the
// panel has to sit below a UnionFiveViewBG.
Ref<BaseCanvas> UnionMainPanel::Screen() const { return GetNode()->GetComponentInParent<UnionFiveViewBG>(); }

// Takes the smaller of the unread count and the cap: 12 unread shows 12, 250 shows 99.
void UnionMainPanel::SetLogBadge() {
    m_LogBadge->SetValue(std::min(AllianceLogService::Started()->nLogUneadCount(), kMostUnread));
}

// The parameter holds three numbers joined by underscores: the resource shown, the resource a
// donation is checked against, and the least amount of it. A value of 3_5_1000 would show resource
// 3 and ask for 1000 of resource 5. A part that does not parse as a number counts as 0.
void UnionMainPanel::ReadDonationRule() {
    const List<std::string> rule = Split(ParamConfProxy::GetInstance()->GetParam("union_donate_resource"), '_');
    m_DonationResource = static_cast<ResourceEnum>(ParseInt(rule.GetOr(1)).value_or(0));
    m_MinDonationValue = ParseInt(rule.GetOr(2)).value_or(0);
    const auto shown = static_cast<ResourceEnum>(ParseInt(rule.GetOr(0)).value_or(0));
    TResources::LoadSprite(m_ResourceIcon, ResourceUtil::GetResourceFlatIconStr(shown), "png");
    m_ResourceText->SetText(ResourceUtil::GetShortFormatValue(shown));
}

// Equal is enough: with a minimum of 1000, a stock of 1000 passes and 999 does not. The minimum is
// widened so that the comparison is made in 64 bits.
bool UnionMainPanel::CanDonate() const {
    return ResourceUtil::GetValue(m_DonationResource) >= int64_t{m_MinDonationValue};
}

void UnionMainPanel::RefreshView() {
    // Cleared before the work, so a mark set during the redraw survives to the next update.
    // Without an alliance the redraw ends early and the next event has to mark the panel again.
    m_Invalidate = false;
    const auto login = LoginService::GetInstance();
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    if (!alliance) return;
    m_CampaignButton->SetActive(false);
    // On a member's record user_level is the rank, so rank 3 gets the approval and mail buttons
    // and rank 2 does not.
    const bool officer = UnionMemberService::GetInstance()->MyUnionUser()->user_level >= kOfficerRank;
    m_ApprovalButton->SetActive(officer);
    m_ApprovalDot->SetActive(officer && !alliance->join_id_list.Empty());
    m_MailButton->SetActive(officer);

    const auto service = UnionCreateAndJoinService::GetInstance();
    // If the service has no summary of the leader to give, one request is sent. Redraws that
    // follow find m_TransDex set and neither ask again nor add the listeners twice. After a
    // failure it is back at 0, and the next redraw may ask anew.
    if (const Ptr<UserSimpleInfo> leader = service->GetUserSimpleInfoByID(alliance->union_boss, false)) {
        m_LeaderText->SetText(leader->name);
    } else if (m_TransDex == 0) {
        service->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO, {this, &UnionMainPanel::OnLeaderSummaries});
        service->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                        {this, &UnionMainPanel::OnLeaderSummariesFail});
        m_TransDex = service->reqUserSimpleInfo({alliance->union_boss});
    }
    m_UnionIcon->SetUnionIconInfo(alliance->union_icon_info);
    m_NickText->SetText(alliance->union_nick);
    m_NameText->SetText(alliance->union_name);
    OnResourceChange();
    const bool atWar = !alliance->fight_list.Empty();
    m_WarBanner->SetActive(atWar);
    m_PeaceBanner->SetActive(!atWar);
    m_DonationButton->SetInteractable(CanDonate());
}

void UnionMainPanel::OnResourceChange() {
    const auto login = LoginService::GetInstance();
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    // Done before the alliance check, so the resource icon and amount stay current even for a
    // player without an alliance.
    ReadDonationRule();
    if (!alliance) return;
    const auto service = UnionCreateAndJoinService::GetInstance();
    const auto levels = UnionLevelConfProxy::GetInstance();
    const uint64_t experience = service->UnionExperience();
    const Ptr<UnionLevelVO> level = levels->GetDataVOByID(levels->GetUnionLevel(experience));
    m_PowerText->SetText(LM::GetFormat(service->UnionScore()));
    m_LevelText->SetText(LM::GetText("com@Lv", level->ID));
    // The experience inside the current level. With 1500 in all, a level that starts at 1000 and a
    // range of 2000, gained is 500 and a bar with a maximum of 1 is set to 0.25. The subtraction
    // is unsigned, so the level found must not start above the total.
    const uint64_t gained = experience - level->Experience;
    m_ExpText->SetText(LM::GetSlashText(static_cast<int64_t>(gained), static_cast<int64_t>(level->ExperienceRange)));
    // A range of 0 would mean a division by zero, so the bar then keeps its value.
    if (level->ExperienceRange > 0) {
        m_ExpBar->SetValue(static_cast<float>(static_cast<double>(gained) /
                                              static_cast<double>(level->ExperienceRange) * m_ExpBar->Max()));
    }
    m_PopulationText->SetText(LM::GetSlashText(alliance->user_list.Count(),
                                               levels->GetUnionPopulationLimitByKAndLevel(login->BaseK(), level->ID)));
}

void UnionMainPanel::OnLeaderSummaries(const List<Ptr<UserSimpleInfo>>& list, uint32_t uTransDex) {
    // Answers carry the number of their request, and only the one this panel waits for is taken.
    if (uTransDex != m_TransDex) return;
    StopWaitingForLeader();
    const Ptr<DBUnionData>& alliance = LoginService::GetInstance()->LoginInfo()->union_data;
    if (!alliance) return;
    // The search uses the present union_boss, not the id that was asked for: if the post changed
    // hands meanwhile and the list has no summary of the new leader, the label is left alone.
    if (const auto leader = list.Find([&](const auto& info) { return info->uin == alliance->union_boss; }))
        m_LeaderText->SetText(leader->name);
}

void UnionMainPanel::OnLeaderSummariesFail(int, uint32_t uTransDex) {
    if (uTransDex != m_TransDex) return;
    StopWaitingForLeader();
}

// Runs on an answer, on a failure and when the panel goes, also when no request is open. The
// service may be gone by then, but m_TransDex returns to 0 either way.
void UnionMainPanel::StopWaitingForLeader() {
    m_TransDex = 0;
    if (const auto service = UnionCreateAndJoinService::Existing()) {
        service->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                     {this, &UnionMainPanel::OnLeaderSummaries});
        service->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                     {this, &UnionMainPanel::OnLeaderSummariesFail});
    }
}

void UnionMainPanel::OnApprovalBtnClick() { UnionApprovalView::Create()->SetPreView(Screen()->GetNode(), true); }

void UnionMainPanel::OnWarBtnClick() {
    const Ptr<DBUnionData>& alliance = LoginService::GetInstance()->LoginInfo()->union_data;
    if (alliance && !alliance->fight_list.Empty()) {
        UnionWarView::Create()->SetPreView(Screen()->GetNode(), true);
        return;
    }
    Alert::Show(nullptr, LM::GetText("com@UnionWarAlert"));
}

void UnionMainPanel::OnUnionLogBtnClick() {
    SendAnalyticsEvent("btn_alliance_log");
    UnionLogView::Create()->SetPreView(Screen()->GetNode(), true);
}

void UnionMainPanel::OnUnionSourceHelpBtnClick() {
    // Checked again on the click, because the button was last set by a full redraw and the stock
    // may have changed since.
    if (!CanDonate()) {
        Alert::Show(nullptr, LM::GetText("com@CantDonationWithoutRes"));
        return;
    }
    UnionDonationAlert::Create()->SetPreView(Screen()->GetNode(), true);
}

void UnionMainPanel::OnUnionJump() {
    const Ref<UnionJumpView> view = UnionJumpView::Create();
    view->SetPreView(Screen()->GetNode(), true);
    view->initView(1);
}

void UnionMainPanel::OnSendALLBtnClick() {
    const auto login = LoginService::GetInstance();
    // union_data is read below without a check of its own, so this test has to come first.
    if (!login->HasUnion()) return;
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    MailWriteView::create()->InitViewWithUnionSimpleInfo(Share(UnionSimpleInfo{
        .union_id = alliance->union_id, .union_name = alliance->union_name, .union_nick = alliance->union_nick}));
}

} // namespace zen
