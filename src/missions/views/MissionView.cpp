#include "missions/views/MissionView.h"

#include "core/FontColor.h"
#include "core/ResourceUtil.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "items/awards/AwardVO.h"
#include "missions/command/HandleMissionGotoCommand.h"
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "platform/analytics/AnalyticsManager.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/tables/InstanceConfProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

#include <map>

namespace zen {
namespace {

constexpr std::string_view kListTemplate = "ui/mission/MissionView";
constexpr std::string_view kInfoTemplate = "ui/mission/MissionInfoView";
constexpr std::string_view kLists = "Panel/Panel/Scroll View/Viewport/Content/";

Ptr<MissionService> Missions() {
    const auto service = MissionService::Existing();
    return service && service->IsInit() ? service : nullptr;
}

bool IsClaimable(const Ptr<MissionVO>& mission) {
    const auto missions = Missions();
    return missions && missions->CompleteMissionList().Contains(mission);
}

} // namespace

Ref<MissionView> MissionView::Create() { return Instantiate<MissionView>(kListTemplate); }

void MissionView::OnCreate() {
    BaseCanvas::OnCreate();
    m_InstanceSimpleVList = TExtensionMethods::FindTUI<SimpleVList>(GetNode(), std::string(kLists) + "Panel_Instance");
    m_OtherSimpleVList = TExtensionMethods::FindTUI<SimpleVList>(GetNode(), std::string(kLists) + "Panel_Other");
    m_EmptyPanel = GetNode()->Find("Panel/Panel/Panel_Empty");
    MissionService::GetInstance()->Listen(MissionService::ON_MISSION_CHANGE, {this, &MissionView::OnOtherMission});
}

void MissionView::OnStart() {
    BaseCanvas::OnStart();
    OnInstanceMission();
    OnOtherMission();
}

void MissionView::OnInstanceMission() {
    const auto pve = InstanceMissionService::Existing();
    List<Ptr<AdvancedInstanceVO>> instances;
    if (pve && pve->IsInit() && pve->HasPveInstance())
        instances = InstanceConfProxy::GetInstance()->GetUnLockDataVOList();
    if (m_InstanceSimpleVList) {
        m_InstanceSimpleVList->GetNode()->SetActive(!instances.Empty());
        m_InstanceSimpleVList->SetDataProvider(instances);
    }
    Reschedule(REFRESH_VIEW_DELAY, &MissionView::OnCheckEmpty);
}

void MissionView::OnOtherMission() {
    List<Ptr<MissionVO>> rows;
    std::map<int, bool> types;
    if (const auto missions = Missions()) {
        for (const List<Ptr<MissionVO>>* list : {&missions->CompleteMissionList(), &missions->ActiveMissionList()}) {
            for (const Ptr<MissionVO>& mission : *list) {
                if (types.emplace(mission->Type, true).second) rows.Add(mission);
            }
        }
    }
    if (m_OtherSimpleVList) {
        m_OtherSimpleVList->GetNode()->SetActive(!rows.Empty());
        m_OtherSimpleVList->SetDataProvider(rows);
    }
    Reschedule(REFRESH_VIEW_DELAY, &MissionView::OnCheckEmpty);
}

void MissionView::OnCheckEmpty() {
    const bool empty = !(m_InstanceSimpleVList && m_InstanceSimpleVList->hasData()) &&
                       !(m_OtherSimpleVList && m_OtherSimpleVList->hasData());
    if (m_EmptyPanel) m_EmptyPanel->SetActive(empty);
}

void MissionRender::Describe(Type<MissionRender>& type) {
    type.Handler("OnGotoBtnClick", &MissionRender::OnGotoBtnClick);
}

void MissionRender::OnCreate() {
    const Ref<Node> root = GetNode();
    m_IconImage = TExtensionMethods::FindTUI<Image>(root, "Panel/Image");
    m_NameText = TExtensionMethods::FindTUI<Label>(root, "Panel/Panel/Text_Name");
    m_DescText = TExtensionMethods::FindTUI<Label>(root, "Panel/Panel/Text_Desc");
    m_SimpleVList = TExtensionMethods::FindTUI<SimpleVList>(root, "Panel/Panel_Award");
    m_StatusText = TExtensionMethods::FindTUI<TText>(root, "Panel/Text");
    m_GotoButton = TExtensionMethods::FindTUI<Button>(root, "Button");
    MissionService::GetInstance()->Listen(MissionService::ON_CURRENT_MISSION_CHANGE_SUCCESS,
                                          {this, &MissionRender::OnEvent});
}

void MissionRender::OnSetData() {
    ARender::OnSetData();
    m_MissionVO = m_pData.As<MissionVO>();
    if (!m_MissionVO) return;
    if (m_IconImage) TResources::LoadSprite(m_IconImage, m_MissionVO->Icon(), "png");
    view_parts::SetText(m_NameText, m_MissionVO->Name);
    view_parts::SetText(m_DescText, m_MissionVO->FuncDesc);
    if (m_SimpleVList) m_SimpleVList->SetDataProvider(m_MissionVO->AwardList);
    OnEvent();
}

void MissionRender::OnEvent() {
    if (!m_MissionVO) return;
    const auto missions = Missions();
    const auto status = [this](std::string_view key, FontColor color) {
        if (!m_StatusText) return;
        m_StatusText->SetLangID(key);
        m_StatusText->SetFontColor(color);
    };
    if (IsClaimable(m_MissionVO)) {
        if (m_GotoButton) m_GotoButton->SetInteractable(false);
        return status("com@Completed", FontColor::GREEN);
    }
    if (m_GotoButton) m_GotoButton->SetInteractable(HandleMissionGotoCommand::CanGoto(m_MissionVO));
    const bool current = missions && missions->CurrentMission() == m_MissionVO;
    status(current ? "com@Tips" : "com@Action", current ? FontColor::ORANGE : FontColor::WHITE);
}

void MissionRender::OnClickRender(const Vec3&) {
    if (m_MissionVO) MissionInfoView::Create(m_MissionVO);
}

void MissionRender::OnGotoBtnClick() {
    if (!m_MissionVO) return;
    SendAnalyticsEvent("btn_mission_goto", m_MissionVO->ID);
    if (m_MissionVO->TutoID != 0) {
        if (const auto missions = Missions()) missions->ReqActiveMission(m_MissionVO->ID, false);
    }
    HandleMissionGotoCommand::Excute(m_MissionVO);
}

void MissionInfoView::Describe(Type<MissionInfoView>& type) {
    type.Handler("OnButtonClick", &MissionInfoView::OnButtonClick)
        .Handler("OnToggleChange", &MissionInfoView::OnToggleChange);
}

Ref<MissionInfoView> MissionInfoView::Create(const Ptr<MissionVO>& pMissionVO) {
    const auto view = Instantiate<MissionInfoView>(kInfoTemplate);
    view->m_pMissionVO = pMissionVO;
    return view;
}

void MissionInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode();
    m_pIconImage = TExtensionMethods::FindTUI<Image>(root, "Panel/Panel/Panel_T/Image_Icon");
    m_pToggle = TExtensionMethods::FindTUI<Toggle>(root, "Panel/Panel/Panel_T/Toggle");
    m_pNameText = TExtensionMethods::FindTUI<Label>(root, "Panel/Panel/Panel_T/Text_Name");
    m_pDescText = TExtensionMethods::FindTUI<Label>(root, "Panel/Panel/Panel_T/Text_Desc");
    m_pFuncText = TExtensionMethods::FindTUI<Label>(root, "Panel/Panel/Panel_L/Text_Func");
    m_pSimpleVList = TExtensionMethods::FindTUI<SimpleVList>(root, "Panel/Panel/Panel/List");
    m_pTButton = root->Find("Panel/Panel/Button");
}

void MissionInfoView::OnStart() {
    BaseCanvas::OnStart();
    if (!m_pMissionVO) return;
    SendAnalyticsEvent("mission_info", std::to_string(m_pMissionVO->ID));
    if (m_pIconImage) TResources::LoadSprite(m_pIconImage, m_pMissionVO->Icon(), "png");
    view_parts::SetText(m_pNameText, m_pMissionVO->Name);
    view_parts::SetText(m_pDescText, m_pMissionVO->Desc);
    view_parts::SetText(m_pFuncText, m_pMissionVO->FuncDesc);
    if (m_pSimpleVList) m_pSimpleVList->SetDataProvider(m_pMissionVO->AwardList);
    const auto missions = Missions();
    const bool nothingClaimable = !missions || missions->CompleteMissionList().Empty();
    if (nothingClaimable) {
        if (m_pTButton) m_pTButton->SetActive(false);
        if (m_pToggle) {
            m_pToggle->GetNode()->SetActive(true);
            m_pToggle->SetOn(missions && missions->CurrentMission() == m_pMissionVO);
        }
        m_Listening = true;
        return;
    }
    if (m_pTButton) m_pTButton->SetActive(IsClaimable(m_pMissionVO));
    if (m_pToggle) m_pToggle->GetNode()->SetActive(false);
}

void MissionInfoView::OnToggleChange(bool isOn) {
    const auto missions = Missions();
    if (!m_Listening || !missions || !m_pMissionVO) return;
    const uint32_t transaction =
        missions->ReqActiveMission(isOn ? m_pMissionVO->ID : MissionService::kTrackingOff, true);
    if (m_pToggle) ButtonLoading::Show(transaction, m_pToggle->GetNode(), {});
}

void MissionInfoView::OnButtonClick() {
    const auto missions = Missions();
    if (!missions || !m_pMissionVO) return;
    const uint32_t transaction = missions->ReqMissionGift(m_pMissionVO->ID);
    if (m_pTButton) ButtonLoading::Show(transaction, m_pTButton, {this, [this] { DestroyCanvas(); }});
}

void MissionAwardRender::OnSetData() {
    ARender::OnSetData();
    Ptr<AwardVO> award = m_pData.As<AwardVO>();
    if (!award) {
        if (const Ptr<AwardInfo> info = m_pData.As<AwardInfo>()) award = New<AwardVO>(info);
    }
    if (!award) return;
    if (const auto icon = TExtensionMethods::FindTUI<Image>(GetNode(), "bg/icon"))
        TResources::LoadSprite(icon, award->Icon(), "png");
    view_parts::SetText(TExtensionMethods::FindTUI<Label>(GetNode(), "namelb"), award->Text());
    view_parts::SetText(TExtensionMethods::FindTUI<Label>(GetNode(), "numlb"),
                        "x" + ResourceUtil::GetShortFormated(int64_t(award->AwardInfo->param)));
}

} // namespace zen
