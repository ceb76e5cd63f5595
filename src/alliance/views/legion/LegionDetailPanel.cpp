#include "alliance/views/legion/LegionDetailPanel.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionLegionService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/tables/UnionMissionProxy.h"
#include "alliance/views/legion/MissionDetailPanel.h"
#include "alliance/views/legion/UnionLegionPanelNew.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "login/LoginService.h"
#include "mail/model/MapMarkShareSession.h"
#include "mail/model/MapMarkVO.h"
#include "mail/views/MapMarkView.h"
#include "map/hex/StarNode.h"
#include "platform/analytics/AnalyticsManager.h"
#include "protocol/ProtoExtensionMethods.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/block/DisableButton.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::SetText;

constexpr int kFoundingRank = 3;

void SetInput(const Ref<InputField>& input, const std::string& text, bool editable) {
    if (!input) return;
    input->SetTextSilently(text);
    input->SetInteractable(editable);
    if (input->Placeholder()) input->Placeholder()->SetActive(text.empty());
}

Ptr<Position> ZeroPosition() { return Share(Position{.k = 0, .s = 0, .x = 0, .y = 0}); }

} // namespace

// The legion form.

void LegionDetailPanel::Describe(Type<LegionDetailPanel>& type) {
    using P = LegionDetailPanel;
    type.Field("legionNameLb", &P::legionNameLb)
        .Field("legionNoticeInput", &P::legionNoticeInput)
        .Field("m_TargetBtn", &P::m_TargetBtn)
        .Field("m_TargetText", &P::m_TargetText)
        .Field("m_AddBtn", &P::m_AddBtn)
        .Field("m_RemoveBtn", &P::m_RemoveBtn)
        .Field("m_CreatBtn", &P::m_CreatBtn)
        .Handler("OnCreatBtnClick", [](P& panel) { panel.OnCreatBtnClick(panel.m_CreatBtn); })
        .Handler("OnAddPosBtnClick", &P::OnAddPosBtnClick)
        .Handler("OnRemoveBtnClick", &P::OnRemoveBtnClick)
        .Handler("OnPositionBtnClick", &P::OnPositionBtnClick)
        .Handler("OnNameInputEndEdit", &P::OnNameInputEndEdit)
        .Handler("OnDesInputEndEdit", &P::OnDesInputEndEdit);
}

std::string LegionDetailPanel::PositionText(const Position& position, bool bBlank) {
    std::string name;
    if (const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(position.k))
        if (const Ptr<StarNode> node = proxy->getNodeAnyWay(position.s)) name = node->sysNick();
    return name + (bBlank ? " " : "") + FormatShortest(position.x) + "_" + FormatShortest(position.y);
}

void LegionDetailPanel::OnCreate() {
    MapMarkShareSession::Started()->Listen(MapMarkShareSession::SEND_A_POSITION_TO_LEGION,
                                           {this, &LegionDetailPanel::OnAddPostion});
}

void LegionDetailPanel::OnDestroy() {
    if (const auto session = MapMarkShareSession::Existing())
        session->RemoveEventListener(MapMarkShareSession::SEND_A_POSITION_TO_LEGION,
                                     {this, &LegionDetailPanel::OnAddPostion});
}

bool LegionDetailPanel::IsCreator() const {
    return legionInfo && legionInfo->create_user == LoginService::GetInstance()->UID();
}

void LegionDetailPanel::OnInitialized(const Ptr<UnionGroupInfo>& legion) {
    legionInfo = legion;
    if (!legion) {
        SetInput(legionNameLb, "", true);
        SetInput(legionNoticeInput, "", true);
        ShowNoPosition();
        return;
    }
    SetInput(legionNameLb, legion->group_name, IsCreator());
    SetInput(legionNoticeInput, legion->union_notice, IsCreator());
    if (legion->pos_list.Empty()) {
        ShowNoPosition();
        return;
    }
    legionPos = legion->pos_list.First();
    ShowPosition(true);
    view_parts::Show(m_RemoveBtn, IsCreator());
}

void LegionDetailPanel::ShowNoPosition() {
    legionPos = nullptr;
    view_parts::Show(m_TargetBtn, false);
    view_parts::Show(m_RemoveBtn, false);
    view_parts::Show(m_AddBtn, true);
}

void LegionDetailPanel::ShowPosition(bool bBlank) {
    view_parts::Show(m_TargetBtn, true);
    SetText(m_TargetText, PositionText(*legionPos, bBlank));
    view_parts::Show(m_AddBtn, false);
}

void LegionDetailPanel::OnCreatBtnClick(const Ref<Button>& button) {
    const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
    const auto service = UnionLegionService::GetInstance();
    if (service->UserUnionGroupInfo() || !me || me->user_level < kFoundingRank) return;
    const std::string name = legionNameLb->Text();
    const std::string notice = legionNoticeInput->Text();
    ButtonLoading::Show(service->ReqCreateUnionGroup(name, notice, 0, legionPos), button);
}

void LegionDetailPanel::OnNameInputEndEdit() {
    if (!legionInfo || !legionNameLb || !IsCreator()) return;
    UnionLegionService::GetInstance()->ReqChangeUnionGroup(legionInfo->inst_id, legionNameLb->Text(), std::nullopt, 0,
                                                           nullptr, nullptr, 0);
}

void LegionDetailPanel::OnDesInputEndEdit() {
    if (!legionInfo || !legionNoticeInput || !IsCreator()) return;
    UnionLegionService::GetInstance()->ReqChangeUnionGroup(legionInfo->inst_id, std::nullopt, legionNoticeInput->Text(),
                                                           0, nullptr, nullptr, 0);
}

void LegionDetailPanel::OnAddPosBtnClick() {
    if (legionInfo && !IsCreator()) {
        Alert::Show(nullptr, LM::GetText("com@UnionLegionPosWaring"));
        return;
    }
    MapMarkView::create()->initView(MapMarkView::Legion, {});
}

void LegionDetailPanel::OnAddPostion(const Ptr<MapMarkVO>& mark) {
    Log::Info("Choice Posion is==>{}", mark ? GetString(mark->pos) : std::string("null"));
    if (!mark || !mark->pos) return;
    legionPos = mark->pos;
    ShowPosition(false);
    view_parts::Show(m_RemoveBtn, true);
    if (!legionInfo) return;
    const Ptr<Position> old = legionInfo->pos_list.Empty() ? ZeroPosition() : legionInfo->pos_list.First();
    UnionLegionService::GetInstance()->ReqChangeUnionGroup(legionInfo->inst_id, std::nullopt, std::nullopt, 0, old,
                                                           legionPos, 0);
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("al_group_share_position", GetString(*legionPos));
}

void LegionDetailPanel::OnRemoveBtnClick() {
    if (!legionPos) return;
    if (!legionInfo) {
        SetText(m_TargetText, "");
        ShowNoPosition();
        return;
    }
    DisableButton::Show(m_RemoveBtn);
    UnionLegionService::GetInstance()->ReqChangeUnionGroup(legionInfo->inst_id, std::nullopt, std::nullopt, 0,
                                                           legionPos, ZeroPosition(), 0);
}

void LegionDetailPanel::OnPositionBtnClick() {
    if (!legionPos) return;
    New<HandleMoveToPosCommand>()->Excute(Value(legionPos));
    if (const Ref<UnionFiveViewBG> view = GetNode()->GetComponentInParent<UnionFiveViewBG>()) view->DestroyCanvas();
}

// The detail of the chosen list entry.

void UnionLegionDetailPanel::Describe(Type<UnionLegionDetailPanel>& type) {
    using P = UnionLegionDetailPanel;
    type.Field("m_Content", &P::m_Content)
        .Field("m_TitleText", &P::m_TitleText)
        .Field("m_LegionPart", &P::m_LegionPart)
        .Field("m_CreatorText", &P::m_CreatorText)
        .Field("m_NoticeText", &P::m_NoticeText)
        .Field("m_AwardPanel", &P::m_AwardPanel)
        .Field("m_AwardList", &P::m_AwardList)
        .Field("m_ResLine", &P::m_ResLine)
        .Field("m_ResText", &P::m_ResText)
        .Field("iconmin", &P::iconmin)
        .Field("iconcry", &P::iconcry)
        .Field("m_ContributionText", &P::m_ContributionText)
        .Field("m_ItemLine", &P::m_ItemLine)
        .Field("m_ItemIcon", &P::m_ItemIcon)
        .Field("m_ItemCount", &P::m_ItemCount)
        .Field("m_ItemText", &P::m_ItemText)
        .Handler("OnEnterBtnClick", &P::OnEnterBtnClick);
}

std::string UnionLegionDetailPanel::ContributionText(int nMaxAttribute, int nMaxPlayer) {
    const int share = nMaxPlayer != 0 ? nMaxAttribute / nMaxPlayer : 0;
    return "x" + LM::GetFormat(Value(static_cast<int64_t>(share)));
}

void UnionLegionDetailPanel::InitView(const Value& info) {
    data = info;
    const auto legion = info.As<UnionGroupInfo>();
    const auto mission = info.As<UnionMissionInfo>();
    if (!legion && !mission) {
        m_Content->SetActive(false);
        return;
    }
    m_Content->SetActive(true);
    if (legion) {
        const bool isMission = legion->mission_inst_id != 0;
        SetText(m_TitleText, LM::GetText(isMission ? "com@MissionTittle" : "com@LegionTittle"));
        if (!isMission) return ShowLegion(legion);
        if (const Ptr<UnionMissionInfo> own =
                UnionLegionService::GetInstance()->GetMissionByID(legion->mission_inst_id))
            ShowMission(own->id);
        return;
    }
    SetText(m_TitleText, LM::GetText("com@MissionTittle"));
    ShowMission(mission->id);
}

void UnionLegionDetailPanel::ShowLegion(const Ptr<UnionGroupInfo>& legion) {
    m_AwardPanel->SetActive(false);
    m_LegionPart->SetActive(true);
    StopListening();
    SetText(m_CreatorText, "");
    const auto summaries = UnionCreateAndJoinService::GetInstance();
    summaries->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                      {this, &UnionLegionDetailPanel::OnUserSimpleInfo});
    m_bListening = true;
    m_transID = summaries->reqUserSimpleInfo({legion->create_user});
    SetText(m_NoticeText, legion->union_notice);
}

void UnionLegionDetailPanel::OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& list, uint32_t uTransDex) {
    if (uTransDex != m_transID) return;
    StopListening();
    if (!list.Empty() && list.First() && m_CreatorText->GetNode()->IsActive())
        m_CreatorText->SetText(LM::GetText("com@CreatorName") + list.First()->name);
}

void UnionLegionDetailPanel::StopListening() {
    if (!m_bListening) return;
    m_bListening = false;
    if (const auto service = UnionCreateAndJoinService::Existing())
        service->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                     {this, &UnionLegionDetailPanel::OnUserSimpleInfo});
}

void UnionLegionDetailPanel::ShowMission(int nMissionID) {
    m_LegionPart->SetActive(false);
    m_AwardPanel->SetActive(true);
    m_ResLine->SetActive(true);
    const Ptr<UnionMissionVO> row = UnionMissionProxy::GetInstance()->FindDataVO(nMissionID);
    const Ptr<UnionMissionTypeVO> kind = row ? row->TypeVO() : nullptr;
    if (!kind) {
        m_ItemLine->SetActive(false);
        return;
    }
    SetText(m_ResText, "x" + MissionDetailPanel::ResourceText(*kind));
    SetText(m_ContributionText, ContributionText(kind->MaxAttribute, kind->MaxPlaer));
    MissionDetailPanel::ShowResourceIcon(*kind, iconmin, iconcry);
    // A mission without awards shows none, not those of the mission shown before.
    m_AwardList->SetDataProvider(kind->AwardList);
    MissionDetailPanel::ShowItemLine(*kind, m_ItemLine, m_ItemIcon, m_ItemText);
    if (kind->eventID == 1) SetText(m_ItemCount, "x" + LM::GetFormat(Value(int64_t(kind->eventParam1))));
}

void UnionLegionDetailPanel::OnEnterBtnClick() {
    if (const auto panel = UnionLegionPanelNew::Current()) panel->ShowRoom(data);
}

void UnionLegionDetailPanel::OnDestroy() { StopListening(); }

} // namespace zen
