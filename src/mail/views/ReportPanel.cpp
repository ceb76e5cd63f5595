/*
 * Shows the report opened from the mailbox. InitView shows the mail's own title and text and asks
 * for the contents; the reply comes back as an event, is checked against the mail, and leads to a
 * delayed Redraw. Redraw goes through the kinds of content one after another, and a later one may
 * replace what an earlier one showed. The comparison of power for a fight with fight_flag 1 comes
 * later still, when the summaries counted in GetAllUSI have answered.
 */
#include "mail/views/ReportPanel.h"

#include "alliance/tables/UnionMissionProxy.h"
#include "base/Log.h"
#include "core/CP.h"
#include "core/LM.h"
#include "core/MessageConfProxy.h"
#include "core/Placeholders.h"
#include "core/TEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "mail/model/MailService.h"
#include "mail/views/DeleteShownMail.h"
#include "mail/views/MailResourceRender.h"
#include "mail/views/MailSession.h"
#include "mail/views/ReportInfoView.h"
#include "mail/views/ReportTexts.h"
#include "mail/views/RobPanel.h"
#include "mail/views/SpyPanel.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/BaseCanvas.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/TProgressBar.h"

#include <cmath>

namespace zen {
namespace {

using view_parts::Show;

constexpr std::string_view kInfoPath = "MailView/Panel/Panel/Panel_Content/Panel/MPanel_Report/btnPanel/infoBtn";
constexpr std::string_view kDeletePath = "MailView/Panel/Panel/Panel_Content/Panel/MPanel_Report/btnPanel/delBtn";
// Report types whose fight lists its rob_source amounts as resources. Reports of other types hide
// the resource panel unless they carry gather_info.
constexpr int kPlunderReports[] = {1, 3};
// Message ids 49 to 51 inclusive, whose plain parameters MonsterReportMessage replaces with empty
// text.
bool IsBlankTemplate(int id) { return id >= 49 && id <= 51; }

bool IsBuildingWithoutShips(const MailFightResult& each) {
    return each.build_id >= 1 && each.city_flag == 2 && each.army_result.Empty();
}

} // namespace

void ReportPanel::Describe(Type<ReportPanel>& type) {
    type.Field("gradeIcons", &ReportPanel::gradeIcons)
        .Handler("OnInfoViewBtnClick", &ReportPanel::OnInfoViewBtnClick)
        .Handler("OnDeleteBtnClick", &ReportPanel::OnDeleteBtnClick);
}

template <class T>
Ref<T> ReportPanel::FindComponent(std::string_view path) const {
    // Gives a null reference when the node is missing, which is why the widgets are tested before
    // each use.
    const Ref<Node> node = Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

void ReportPanel::OnCreate() {
    m_pTitleText = FindComponent<Label>("Mask/List/Panel_Message/Text_Name");
    m_pMessageText = FindComponent<Label>("Mask/List/Panel_Message/Text_Message");
    messagePanelObj = Find("Mask/List/Panel_Message");
    powerSlider_Self = FindComponent<Image>("Mask/List/powerSliderPanel/Panel/Panel_3/ProgressBar");
    powerSlider_Self_Text = FindComponent<Label>("Mask/List/powerSliderPanel/Panel/Panel_3/ProgressBar/Text");
    powerSlider_Self_Left = FindComponent<TProgressBar>("Mask/List/powerSliderPanel/Panel/Panel_1/ProgressBar");
    powerSlider_Self_Left_Text = FindComponent<Label>("Mask/List/powerSliderPanel/Panel/Panel_1/ProgressBar/Text");
    powerSlider_Enemy = FindComponent<Image>("Mask/List/powerSliderPanel/Panel/Panel_4/ProgressBar");
    powerSlider_Enemy_Text = FindComponent<Label>("Mask/List/powerSliderPanel/Panel/Panel_4/ProgressBar/Text");
    powerSlider_Enemy_Left = FindComponent<TProgressBar>("Mask/List/powerSliderPanel/Panel/Panel_2/ProgressBar");
    powerSlider_Enemy_Left_Text = FindComponent<Label>("Mask/List/powerSliderPanel/Panel/Panel_2/ProgressBar/Text");
    if (const Ref<Node> resources = Find("Mask/List/resourcePanel")) {
        resVlist = resources->GetComponentInChildren<SimpleVList>(Search::All);
    }
    PrizeMaterialPanelObj = Find("Mask/List/PrizeMaterialPanel");
    if (PrizeMaterialPanelObj) awardInfoVlist = PrizeMaterialPanelObj->GetComponentInChildren<SimpleVList>(Search::All);
    robPanel = FindComponent<RobPanel>("Mask/List/RobPanel");
    gradePanelObj = Find("Mask/List/panelgrade");
    gradeMissionNameLb = FindComponent<Label>("Mask/List/panelgrade/namelb");
    gradeMessageLb = FindComponent<Label>("Mask/List/panelgrade/Text_Message");
    gradeIcon = FindComponent<Image>("Mask/List/panelgrade/Image");
    // InitView's request is answered through this event, so the listener has to be in place before
    // the request goes out.
    MailService::GetInstance()->Listen(MailService::ON_GET_MAIL_DESC_INFO_SUCCESS, {this, &ReportPanel::OnMailDesc});
}

void ReportPanel::InitView(const Ptr<MailVO>& pMailVO, const Ref<Node>& /*pPreView*/, const Ref<Node>& pCloseView) {
    // The mail is stored before its contents are asked, because OnMailDesc matches a reply against
    // m_pMailVO.
    m_pMailVO = pMailVO;
    m_pCloseView = pCloseView;
    if (m_pTitleText && pMailVO) m_pTitleText->SetText(pMailVO->Title());
    if (m_pMessageText && pMailVO) m_pMessageText->SetText(pMailVO->Message());
    if (!pMailVO) return;
    // The server counts a report as read once its contents are fetched.
    if (!pMailVO->IsReaded()) MailSession::GetInstance()->ReadMailLocal(*pMailVO);
    MailService::GetInstance()->GetMailDescInfo(*pMailVO);
}

void ReportPanel::OnMailDesc(const Ptr<CmdRspGetMailDesc>& reply) {
    // The contents of another mail, asked by another panel or before Next, are not this report's.
    if (const auto desc = MailService::DescOf(reply, m_pMailVO.Get())) SetMailDesc(desc);
}

void ReportPanel::SetMailDesc(const Ptr<MailDesc>& pMailDesc) {
    // Redraw reads _mailDesc when it runs, so if the contents are set again during the delay, the
    // newest are drawn.
    _mailDesc = pMailDesc;
    Reschedule(kRedrawDelay, &ReportPanel::Redraw);
}

// Starts the countdown to closing the view that this panel replaces. The pending check keeps later
// updates from queuing the call again while it waits.
void ReportPanel::OnLateUpdate() {
    if (m_pCloseView && !IsCallPending(&ReportPanel::CloseReplacedView)) {
        CallLater(BaseCanvas::SHOW_VIEW_DELAY, &ReportPanel::CloseReplacedView);
    }
}

void ReportPanel::CloseReplacedView() {
    if (m_pCloseView) m_pCloseView->Destroy();
    // Dropping the reference also stops OnLateUpdate from starting another countdown.
    m_pCloseView = {};
}

// Builds the text of a fight report from its message template. Placeholder 0 gets the galaxy name
// made from the mail's first parameter, or empty text if it has none; placeholder 1 gets the
// opponent. Higher numbers have no value to offer. A mail whose UID_From is not 0 gives an empty
// text.
std::string ReportPanel::MonsterReportMessage() const {
    if (!m_pMailVO || m_pMailVO->UID_From != 0) return {};
    const MailVO& mail = *m_pMailVO;
    const List<std::string> params = {
        mail.ParamList && !mail.ParamList->Empty() ? ReportTexts::GalaxyName((*mail.ParamList)[0]) : std::string(),
        ReportTexts::OpponentText(mail)};
    const Ptr<MessageVO> message = mail.MessageVO();
    // The longer-standing choice is strDesc; strInfo is used only where strDesc is empty.
    const std::string& text = message->strDesc.empty() ? message->strInfo : message->strDesc;
    return FillPlaceholders(text, [&](int n) -> std::optional<std::string> {
        if (n >= params.Count()) return std::nullopt;
        // This test comes before the one for blank templates, so a parameter holding a text key is
        // translated even there, and only plain values are blanked.
        if (Contains(params[n], "com@")) return LM::GetText(params[n]);
        return IsBlankTemplate(mail.MessageID) ? std::string() : params[n];
    });
}

void ReportPanel::setMessageTextForMonster() {
    if (m_pMessageText && m_pMailVO) m_pMessageText->SetText(m_pMailVO->Message());
}

// Turns a score into an index into gradeIcons. The thresholds are tested from the highest down, as
// a score that passes one also passes those below it. With a step of 100, a score of 0 gives 0, 99
// gives 1, 100 gives 2, 150 gives 3 and 200 gives 4.
int ReportPanel::GradeIndex(int nScore, float fStep) {
    if (nScore == 0) return 0;
    const float score = static_cast<float>(nScore);
    if (score >= 2 * fStep) return 4;
    if (score >= 1.5f * fStep) return 3;
    if (score >= fStep) return 2;
    return 1;
}

// Draws whatever the report contains. The order of the blocks matters: the title, the info button
// and the award panel are each set by more than one of them, and the last one to apply wins.
// Before the contents arrive only the title and the message are drawn.
void ReportPanel::Redraw() {
    if (!m_pMailVO) return;
    if (m_pTitleText) m_pTitleText->SetText(m_pMailVO->Title());
    if (m_pMessageText) m_pMessageText->SetText(m_pMailVO->Message());
    if (!_mailDesc) return;
    const MailDesc& desc = *_mailDesc;
    const Ref<Node> infoBtn = Find("btnPanel/infoBtn");
    // The button starts hidden, as the panel may have shown another report before, and comes back
    // only for a fight.
    Show(infoBtn, false);
    if (desc.fight_data) {
        if (m_pTitleText) {
            m_pTitleText->SetText(LM::GetText(desc.fight_data->win_flag == 1 ? "com@FightingWin" : "com@FightingLost"));
        }
        if (m_pMessageText) m_pMessageText->SetText(MonsterReportMessage());
        Show(infoBtn, true);
    }
    if (desc.fight_data && !desc.fight_data->fight_result.Empty()) {
        ShowFight(*desc.fight_data);
    } else {
        Show(Find("Mask/List/powerSliderPanel"), false);
    }
    if (desc.gather_info) {
        ShowResources({MailResourceRender::ResourcePair(desc.gather_info->param, desc.gather_info->source)});
        ShowAwards(desc.gather_info->award_info);
    } else if (desc.fight_data && std::ranges::find(kPlunderReports, desc.type) != std::end(kPlunderReports)) {
        const FightData& fight = *desc.fight_data;
        const int taken[] = {fight.rob_source1, fight.rob_source2, fight.rob_source3, fight.rob_source4,
                             fight.rob_source5};
        List<Value> rows;
        for (int i = 0; i < 5; ++i) {
            // The resource id is the position counted from 1, and zero amounts get no row: amounts
            // of 0, 500, 0, 0, 20 give 500 of resource 2 and 20 of resource 5.
            if (taken[i] != 0) rows.Add(MailResourceRender::ResourcePair(i + 1, taken[i]));
        }
        ShowResources(rows);
    } else {
        Show(Find("Mask/List/resourcePanel"), false);
    }
    if (desc.explore_info && !desc.explore_info->award_info.Empty()) ShowAwards(desc.explore_info->award_info);
    const Ref<Node> spyNode = Find("Mask/List/SpyPanel");
    if (desc.scout_info) {
        if (const auto spy = spyNode ? spyNode->GetComponent<SpyPanel>() : Ref<SpyPanel>())
            spy->SetData(desc.scout_info);
        Show(spyNode, true);
        // A scouting report keeps the mail's own title, even if a fight above has replaced it with
        // the result.
        if (m_pTitleText) m_pTitleText->SetText(m_pMailVO->Title());
    } else {
        Show(spyNode, false);
    }
    if (robPanel) {
        if (desc.rob_info) robPanel->SetData(desc.rob_info);
        robPanel->GetNode()->SetActive(bool(desc.rob_info));
    }
    // A fight's awards replace those of gathering or exploring in the shared panel. It is hidden
    // here only if none of the three supplied it; for gathering without awards ShowAwards has
    // already hidden it.
    if (desc.fight_data && !desc.fight_data->award_info.Empty()) {
        ShowAwards(desc.fight_data->award_info);
    } else if (!desc.gather_info && !(desc.explore_info && !desc.explore_info->award_info.Empty())) {
        Show(PrizeMaterialPanelObj, false);
    }
    // A mission report comes after the general blocks because it undoes some of their work: it
    // hides the message and the info button and puts its own awards into the panel.
    if (desc.type == kMissionReport) {
        Show(messagePanelObj, false);
        ShowAwards(desc.award_list);
        Show(infoBtn, false);
        ShowGrade();
    }
    // Lost ships borrow the award panel and its list under another heading. This has to follow the
    // blocks above, which may have hidden the panel.
    if (desc.type == kLostShipsReport && !desc.lose_amry_list.Empty()) {
        if (const auto title = FindComponent<Label>("Mask/List/PrizeMaterialPanel/title/leftTxt")) {
            title->SetText(LM::GetText("com@QiangCheSiChuan"));
        }
        if (awardInfoVlist) awardInfoVlist->SetDataProvider(desc.lose_amry_list);
        Show(PrizeMaterialPanelObj, true);
    }
}

void ReportPanel::ShowResources(const List<Value>& pRows) {
    if (resVlist) resVlist->SetDataProvider(Share(pRows));
    Show(Find("Mask/List/resourcePanel"), !pRows.Empty());
}

void ReportPanel::ShowAwards(const List<Ptr<AwardInfo>>& pAwards) {
    if (awardInfoVlist) awardInfoVlist->SetDataProvider(pAwards);
    Show(PrizeMaterialPanelObj, !pAwards.Empty());
}

// With fight_flag 1 the sides depend on servers that the report does not give, so the bars wait
// for the summaries. Otherwise the ids in the report are enough and the bars are drawn at once.
void ReportPanel::ShowFight(const FightData& pFightData) {
    if (pFightData.fight_flag == 1) {
        CompareAcrossServers(pFightData);
    } else {
        Show(Find("Mask/List/powerSliderPanel"), true);
        ShowPowerContrast(PowerContrastVO(pFightData), false);
    }
    ShowHeroes(pFightData);
}

void ReportPanel::ShowHeroes(const FightData& pFightData) {
    const int me = LoginService::GetInstance()->UID();
    // The heroes come from the player's own row, and only from one that has some; the other
    // participants' heroes are not shown.
    const Ptr<MailFightResult> mine = pFightData.fight_result.Find(
        [&](const Ptr<MailFightResult>& each) { return each && each->id == me && !each->hero_result.Empty(); });
    const Ref<Node> heroPanel = Find("Mask/List/heroPanel");
    if (!mine || !heroPanel) return;
    heroPanel->SetActive(true);
    if (const auto list = heroPanel->GetComponentInChildren<SimpleVList>(Search::All)) {
        list->SetDataProvider(mine->hero_result);
    }
}

void ReportPanel::ShowPowerContrast(const PowerContrastVO& pcvo, bool bKeepNaN) {
    // The fraction is cut off and not rounded: 1250.75 reads 1250.
    const auto whole = [](float value) { return LM::GetFormat(Value(static_cast<int64_t>(std::trunc(value)))); };
    if (powerSlider_Self_Text) powerSlider_Self_Text->SetText(whole(pcvo.ourPower));
    if (powerSlider_Self_Left_Text) powerSlider_Self_Left_Text->SetText(whole(pcvo.ourPowerLeft));
    if (powerSlider_Enemy_Text) powerSlider_Enemy_Text->SetText(whole(pcvo.enemyPower));
    if (powerSlider_Enemy_Left_Text) powerSlider_Enemy_Left_Text->SetText(whole(pcvo.enemyPowerLeft));
    // The upper bars compare the sides with each other: the stronger one is full and the weaker
    // shows its share of it, so 300 against 1200 gives 0.25 and 1.
    if (powerSlider_Self) powerSlider_Self->SetFillAmount(pcvo.ourPowerValueForSlider());
    if (powerSlider_Enemy) powerSlider_Enemy->SetFillAmount(pcvo.enemyPowerValueForSlider());
    // A side without power has no share left to show; the bar stays empty rather than taking a NaN.
    const auto left = [&](const Ref<TProgressBar>& bar, float ratio) {
        if (!bar) return;
        if (std::isnan(ratio)) {
            // With bKeepNaN the bar is left as it was instead of being emptied.
            if (!bKeepNaN) bar->SetValue(0);
            return;
        }
        bar->SetValue(ratio);
    };
    // These bars compare a side with itself: 900 left of 1200 gives 0.75.
    left(powerSlider_Self_Left, pcvo.ourPowerLeftValueForSlider());
    left(powerSlider_Enemy_Left, pcvo.enemyPowerLeftValueForSlider());
}

// Collects the participants by id and asks for the summaries that tell their servers. The bars are
// drawn by RecomputeAcrossServers after the last answer, which may come before this method returns
// if all of them are cached.
void ReportPanel::CompareAcrossServers(const FightData& pFightData) {
    dic = ReportInfoMap();
    // Every summary to wait for is counted before any is asked, as cached ones answer at once; a summary that cannot
    // be fetched counts as answered, and answers meant for an earlier report are not counted at all.
    List<ReportSummaryFetch> fetches;
    for (const Ptr<MailFightResult>& each : pFightData.fight_result) {
        if (!each) continue;
        dic.Set(each->id, New<ReportInfoVO>(each));
        const bool monster = each->ani_param > 0;
        // These participants stay in dic, so their power is still counted, but no summary is asked
        // for them.
        if (IsBuildingWithoutShips(*each) || (monster && each->union_id == 0)) continue;
        // A monster of an alliance is looked up through the alliance; everyone else through the
        // player's id, even members of an alliance.
        if (monster && each->union_id > 0) {
            fetches.Add({.alliance = true, .id = each->union_id});
        } else if (each->id != 0) {
            fetches.Add({.alliance = false, .id = each->id});
        }
    }
    GetAllUSI = fetches.Count();
    const int walk = ++m_SummaryWalk;
    FetchReportSummaries(fetches, {this, [this, walk](const Ptr<UserSimpleInfo>& info) { OnUserSummary(walk, info); }},
                         {this, [this, walk](const Ptr<UnionSimpleInfo>& info) { OnUnionSummary(walk, info); }});
    // No answer will come to trigger the drawing, so it is done here.
    if (fetches.Empty()) RecomputeAcrossServers();
}

void ReportPanel::OnUserSummary(int walk, const Ptr<UserSimpleInfo>& pInfo) {
    // An answer to an earlier report would otherwise lower this one's count and draw the bars too
    // soon.
    if (walk != m_SummaryWalk) return;
    if (const Ptr<ReportInfoVO>* record = pInfo ? dic.Find(pInfo->uin) : nullptr; record && *record) {
        (*record)->m_pUserSimpleInfo = pInfo;
    }
    --GetAllUSI;
    RecomputeAcrossServers();
}

void ReportPanel::OnUnionSummary(int walk, const Ptr<UnionSimpleInfo>& pInfo) {
    if (walk != m_SummaryWalk) return;
    for (const auto& [key, record] : dic) {
        if (pInfo && record && record->m_pMailFightResult->union_id == pInfo->union_id && !record->m_pUnionSimpleInfo) {
            record->m_pUnionSimpleInfo = pInfo;
            // One answer fills one record. Two monsters of the same alliance ask twice, so the
            // second answer passes over the record already filled and reaches the next.
            break;
        }
    }
    --GetAllUSI;
    RecomputeAcrossServers();
}

void ReportPanel::RecomputeAcrossServers() {
    // Drawn before the last answer, participants still without a server would be counted with the
    // enemy.
    if (GetAllUSI > 0) return;
    ShowPowerContrast(PowerContrastVO(dic), true);
    Show(Find("Mask/List/powerSliderPanel"), true);
}

// Shows the grade of an alliance mission. The mail's first parameter is the score and the second
// the mission id, so fewer than two leave nothing to show. A score that cannot be read counts as
// 0, which is the lowest grade.
void ReportPanel::ShowGrade() {
    if (!m_pMailVO || !m_pMailVO->ParamList || m_pMailVO->ParamList->Count() < 2) return;
    const List<std::string>& params = *m_pMailVO->ParamList;
    Log::Info("任务ID==========={}", params[1]);
    const Ptr<UnionMissionVO> mission =
        UnionMissionProxy::GetInstance()->GetDataVOByID(ParseInt(Trim(params[1])).value_or(0));
    const Ptr<UnionMissionTypeVO>& kind = mission->TypeVO();
    Show(gradePanelObj, true);
    if (gradeMissionNameLb) gradeMissionNameLb->SetText(LM::GetText("com@UnionMissionMailName", kind->Tittle));
    if (gradeMessageLb) gradeMessageLb->SetText(m_pMailVO->Message());
    // The step is an even share of the mission's goal, rounded down: 1000 among 30 players gives
    // 33, so a score of 50 passes 1.5 times the step, 49.5, and gets grade 3. The test of MaxPlaer
    // avoids a division by zero; the step is then 0 and any positive score gets grade 4.
    const float step = kind->MaxPlaer > 0 ? std::floor(float(kind->MaxAttribute) / float(kind->MaxPlaer)) : 0.f;
    const int grade = GradeIndex(ParseInt(Trim(params[0])).value_or(0), step);
    if (gradeIcon && gradeIcons.HasIndex(grade)) gradeIcon->SetPicture(gradeIcons[grade]);
}

void ReportPanel::OnInfoViewBtnClick() {
    // The press is recorded before the check, so it counts even when there is no fight to open.
    CP::Record(kInfoPath);
    if (!_mailDesc || !_mailDesc->fight_data) return;
    ReportInfoView::Create()->initView(_mailDesc->fight_data);
}

void ReportPanel::OnDeleteBtnClick() { DeleteShownMail(*this, kDeletePath, m_pMailVO); }

} // namespace zen
