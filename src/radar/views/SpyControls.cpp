/*
 * Keeps a scouting button and a progress panel in step with service events. SpyButton decides at
 * its start and after each mission award whether its child is shown, and a touch asks the server
 * to finish the galaxy's radar mission. In SpyProgressPanel events only set a flag; the next
 * OnUpdate turns it into one RefreshView, which fetches the job and starts the timer that calls
 * Show.
 */
#include "radar/views/SpyControls.h"

#include "core/TimeUtil.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/hex/StarNode.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/tables/InstanceGalaxyProxy.h"
#include "radar/model/RadarService.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/block/ButtonLoading.h"
#include "ui/text/TText.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {

void SpyButton::Describe(Type<SpyButton>& type) {
    type.Handler("OnInvestigateCurrentGalaxy", &SpyButton::OnInvestigateCurrentGalaxy);
}

void SpyButton::OnCreate() {
    const auto missions = InstanceMissionService::GetInstance();
    missions->Listen(InstanceMissionService::OnMissionAward, {this, &SpyButton::OnEventChange});
}

void SpyButton::OnStart() { Evaluate(); }

void SpyButton::OnEventChange() { Evaluate(); }

void SpyButton::Evaluate() {
    // The child is switched and not this component's own node, so the component goes on hearing
    // mission events while the button is hidden.
    const Ref<Node> button = GetNode()->Find("SpyButton");
    if (!button) return;
    const Ptr<StarNode>& node = GalaxyCreator::currentStarNode();
    const Ptr<MapSysInfo> galaxy = node ? InfluenceService::GetInstance()->GetMapSysInfo(node->name()) : nullptr;
    const bool inGalaxy = LevelNameEnum::ActiveSceneName() == LevelNameEnum::GalaxyScene();
    // Both must hold: the galaxy scene is the active one, and the current galaxy is not yet within
    // radar range.
    button->SetActive(inGalaxy && !RadarService::GetInstance()->IsInRadar(galaxy));
}

void SpyButton::OnInvestigateCurrentGalaxy() {
    const Ptr<StarNode>& node = GalaxyCreator::currentStarNode();
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(NodeProxy::K());
    // The node's index is the key of the instance galaxy table below, so other nodes are turned
    // away first. The tutorial step is then finished only for a touch that leads to a request.
    if (!node || !proxy || !proxy->isInstanceNode(node->index())) return;
    TutoCheckBtnClick::FinishTutoByTutoID(kTutorialStep);
    const Ptr<InstanceGalaxyData> row = InstanceGalaxyProxy::GetInstance()->GetDataVOByID(node->index());
    const uint32_t transaction =
        InstanceMissionService::GetInstance()->ReqFinishCurrentMission(row->OpenRadarMissionID);
    // The loading mark is tied to the request just sent. The callback is empty because the award
    // event updates the button.
    if (const Ref<Node> button = GetNode()->Find("SpyButton")) ButtonLoading::Show(transaction, button, Callback<>());
}

void SpyProgressPanel::Describe(Type<SpyProgressPanel>& type) {
    type.Field("m_ProgressBar", &SpyProgressPanel::m_ProgressBar).Field("m_TimeText", &SpyProgressPanel::m_TimeText);
}

void SpyProgressPanel::OnCreate() {
    const auto progress = ProgressService::GetInstance();
    progress->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &SpyProgressPanel::OnEvent});
}

void SpyProgressPanel::OnUpdate() {
    // However many events arrive between two updates, they cost a single refresh.
    if (m_Invalidate) RefreshView();
}

void SpyProgressPanel::RefreshView() {
    // Cleared first, so that an event raised during the refresh leads to another one instead of
    // being lost.
    m_Invalidate = false;
    // The old timer ends before the job is replaced. If there is no job now, it stays off and the
    // panel stays hidden.
    m_Coroutine.Cancel();
    m_ProgressInfo = ProgressService::GetInstance()->GetProgressInfo(ProgressType::RadarProgress);
    const Ref<Node> panel = GetNode()->Find("Panel");
    if (panel) panel->SetActive(bool(m_ProgressInfo));
    if (!m_ProgressInfo) return;
    m_Coroutine = CallEvery(0, 1, &SpyProgressPanel::Show);
}

void SpyProgressPanel::Show() {
    if (!m_ProgressInfo) return;
    // Bar and time come from the same job record and are worked out again each second, so they do
    // not drift apart.
    m_ProgressBar->SetValue(ProgressUpdateManager::GetProgress(m_ProgressInfo));
    m_TimeText->SetText(TimeUtil::GetTimeString(ProgressUpdateManager::GetLeftTime(m_ProgressInfo)));
}

} // namespace zen
