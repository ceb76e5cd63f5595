/*
 * Sets up the stage interface of the current instance and routes its two exits. OnCreate joins the
 * instance's configuration with its server record; OnStart then loads the backdrop, connects its
 * gate and picks the running main mission, whose tips it starts. That mission also decides what
 * the gate does later, so OnEnterBtnClick relies on the choice made in OnStart. All of it is keyed
 * by InstanceMission::InstanceID().
 */
#include "pve/views/InstanceMissionMainView.h"

#include "engine/scene/Template.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/scene/InstanceMissionMainBG.h"
#include "pve/scene/InstanceMissionStage.h"
#include "pve/tables/InstanceConfProxy.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "pve/tables/StoryDialogConfProxy.h"
#include "pve/views/InstanceMissionInfoPanel.h"
#include "pve/views/InstanceMissionInfoView.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "ui/view/PartHelpers.h"

namespace zen {

void InstanceMissionMainView::Describe(Type<InstanceMissionMainView>& type) {
    type.Field("m_TipsPanel", &InstanceMissionMainView::m_TipsPanel)
        .Field("m_BGController", &InstanceMissionMainView::m_BGController)
        .Handler("OnEnterBtnClick", &InstanceMissionMainView::OnEnterBtnClick)
        .Handler("OnExitBtnClick", &InstanceMissionMainView::OnExitBtnClick)
        .Handler("OnHidePreView", &InstanceMissionMainView::OnHidePreView)
        .Handler("OnShowPreView", &InstanceMissionMainView::OnShowPreView);
    // The controller may be left unassigned, as OnStart takes it from the loaded backdrop.
    type.Optional({"m_BGController"});
}

void InstanceMissionMainView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ptr<InstanceVO> row = InstanceConfProxy::GetInstance()->GetDataVOByID(InstanceMission::InstanceID());
    // Stays empty when the instance has no configuration row, which is why later uses check it
    // first.
    if (row)
        m_InstanceVO = New<AdvancedInstanceVO>(InstanceMissionService::GetInstance()->GetPveInstance(row->ID), row);
}

void InstanceMissionMainView::OnStart() {
    BaseCanvas::OnStart();
    const std::string id = std::to_string(InstanceMission::InstanceID());
    // Both names end in the instance's id: instance 3 loads "InstanceStoryMain_3" from
    // "instancestory/mainbg_3". If the asset is not found, an assigned controller stays in use.
    if (const auto bg = ABLoader::loadAsset<Template>("InstanceStoryMain_" + id, "instancestory/mainbg_" + id)) {
        m_BGObject = bg->Instantiate(GetNode());
        // As first sibling the backdrop is drawn behind the rest of the interface.
        m_BGObject->SetAsFirstSibling();
        m_BGController = m_BGObject->GetComponentInChildren<InstanceMissionMainBG>();
    }
    if (m_BGController) {
        m_BGController->OnEnterEvent.Add({this, &InstanceMissionMainView::OnEnterBtnClick});
        // Must come before the tips are shown below, since the panel hides the gate through this
        // reference.
        m_TipsPanel->SetEnterObject(m_BGController->EnterObject());
    }
    // Without a stage the whole interface is switched off, and no mission or tip is chosen.
    if (!InstanceMissionStage::HasInstance()) return GetNode()->SetActive(false);
    const Ptr<PveInstance> record = m_InstanceVO ? m_InstanceVO->PveInstance : nullptr;
    if (record) {
        for (const Ptr<PveMission>& mission : record->pve_current_mission) {
            const Ptr<InstanceMissionVO> row =
                InstanceMissionConfProxy::GetInstance()->GetDataVOByID(mission->mission_id);
            // Type 1 is the main mission. The first one in the record wins, and other types are
            // passed over.
            if (row->Type != 1) continue;
            m_InstanceMissionVO = row;
            break;
        }
    }
    // A Tips value of 0 means the mission has no story line, so the panel is hidden instead.
    if (m_InstanceMissionVO && m_InstanceMissionVO->Tips != 0) {
        m_TipsPanel->Show(StoryDialogConfProxy::GetInstance()->GetDataVOByID(m_InstanceMissionVO->Tips),
                          m_InstanceMissionVO->TipsBG);
    } else {
        m_TipsPanel->GetNode()->SetActive(false);
    }
}

void InstanceMissionMainView::OnDestroy() {
    // The controller's event holds a callback into this view, which must not outlive it.
    if (m_BGController) m_BGController->OnEnterEvent.RemoveTarget(this);
    BaseCanvas::OnDestroy();
}

void InstanceMissionMainView::OnHidePreView() { view_parts::Show(m_BGObject, false); }

void InstanceMissionMainView::OnShowPreView() { view_parts::Show(m_BGObject, true); }

void InstanceMissionMainView::OnEnterBtnClick() {
    if (m_InstanceMissionVO) {
        InstanceMissionInfoView::Create(m_InstanceMissionVO)->SetPreView(GetNode(), true);
        return;
    }
    // Reached when no main mission was found in OnStart; without a configuration row either, the
    // click does nothing.
    if (m_InstanceVO) InstanceMission::EnterGalaxy(m_InstanceVO->InstanceVO->GalaxyInst);
}

void InstanceMissionMainView::OnExitBtnClick() {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    // The home star's node is made current before the scene changes. If the cloud or the position
    // is unknown, that step is skipped and the station loads all the same.
    if (cloud && home) GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrPVPNode(home->s));
    ThroughLoading::LoadScene(LevelNameEnum::StationScene);
}

} // namespace zen
