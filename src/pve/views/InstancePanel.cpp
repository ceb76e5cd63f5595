/*
 * Keeps the mission lists of the current instance up to date and turns mission events into the
 * right result view. OnCreate subscribes to the mission service; each handler then ignores events
 * while the panel is inactive or when the mission belongs to another instance. RefreshList
 * rebuilds both lists from the service, while a row's own progress is handled by
 * InstanceMissionRender without a rebuild. Show and Hide work through the static instance and
 * change nothing but the opacity.
 */
#include "pve/views/InstancePanel.h"

#include "base/Log.h"
#include "core/DataProviderUtil.h"
#include "core/TEvent.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "items/awards/AwardVO.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "pve/views/InstanceMissionAwardView.h"
#include "pve/views/InstanceSettlementView.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

// Values of the configuration row's Type; a mission of another type appears in neither list.
constexpr int kMainMission = 1;
constexpr int kSideMission = 2;
// Value of the server record's status, unrelated to the equal number above.
constexpr int kFailed = 2;
// Value of the row's AwardType that sends the awards to the settlement view instead of the small
// award panel.
constexpr int kSettlementAward = 1;

// Needs a current star node, a known star cloud and an instance node at the creator's current
// position; if one is missing, the answer is no.
bool ShowsInstanceGalaxy() {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return GalaxyCreator::currentStarNode() && cloud && cloud->isInstanceNode(GalaxyCreator::S());
}

void Fill(const Ref<SimpleVList>& list, const List<Ptr<AdvancedInstanceMissionVO>>& missions) {
    if (!list) return;
    // An empty list is hidden and gets no new data, so its old rows remain behind the inactive
    // node until the next filled list.
    list->GetNode()->SetActive(!missions.Empty());
    if (!missions.Empty()) list->SetDataProvider(Share(DataProviderUtil::GetDataProvier(missions)));
}

} // namespace

void InstancePanel::Describe(Type<InstancePanel>& type) {
    type.Field("mainMissionVList", &InstancePanel::mainMissionVList)
        .Field("subMissionVList", &InstancePanel::subMissionVList)
        .Field("missionPanelCGroup", &InstancePanel::missionPanelCGroup);
}

void InstancePanel::OnCreate() {
    g_Instance = this;
    const auto missions = InstanceMissionService::GetInstance();
    missions->Listen(InstanceMissionService::OnMissionStart, {this, &InstancePanel::OnMissionStart});
    missions->Listen(InstanceMissionService::OnMissionFail, {this, &InstancePanel::OnMissionFail});
    missions->Listen(InstanceMissionService::OnMissionAward, {this, &InstancePanel::OnMissionAward});
}

void InstancePanel::OnStart() {
    // Outside an instance galaxy the panel has nothing of its own to show.
    if (!ShowsInstanceGalaxy()) return GetNode()->SetActive(false);
    RefreshList(true);
}

void InstancePanel::OnDestroy() {
    // A newer panel may already have registered itself, and its entry must stay.
    if (g_Instance == Ref<InstancePanel>(this)) g_Instance = {};
}

void InstancePanel::RefreshList(bool bIsInit) {
    const auto service = InstanceMissionService::GetInstance();
    List<Ptr<AdvancedInstanceMissionVO>> mains;
    List<Ptr<AdvancedInstanceMissionVO>> subs;
    for (const Ptr<AdvancedInstanceMissionVO>& mission :
         service->GetCurrentMissionListByInstanceID(InstanceMission::InstanceID())) {
        if (!mission || !mission->ConfVO) continue;
        const InstanceMissionVO& row = *mission->ConfVO;
        if (row.Type == kMainMission) {
            // Checked on the first fill alone, for a mission that failed before the panel existed;
            // later failures arrive through OnMissionFail. The return leaves both lists unfilled.
            if (bIsInit && mission->ServerVO && mission->ServerVO->status == kFailed) {
                if (row.Instance == InstanceMission::InstanceID()) OpenFailure();
                return;
            }
            if (row.SubMission.Empty()) {
                mains.Add(mission);
                continue;
            }
            // A main mission with parts is replaced by those parts that have a server record or
            // are complete. With parts 11, 12 and 13, where 11 is complete, 12 has a record and 13
            // has neither, the list shows 11 and 12.
            for (const int id : row.SubMission) {
                const auto sub = New<AdvancedInstanceMissionVO>(id);
                if (sub->ServerVO || sub->MissionIsComplete(id)) mains.Add(sub);
            }
        } else if (row.Type == kSideMission) {
            subs.Add(mission);
        }
    }
    Fill(mainMissionVList, mains);
    Fill(subMissionVList, subs);
}

bool InstancePanel::InShownInstance(int nMissionID) {
    // A mission the service cannot place in an instance counts as foreign.
    const Ptr<PveInstance> instance = InstanceMissionService::GetInstance()->GetInstanceByMissionID(nMissionID);
    return instance && instance->id == InstanceMission::InstanceID();
}

void InstancePanel::OpenFailure() { InstanceSettlementView::Creat()->InitView(); }

void InstancePanel::OnMissionStart(int mission) {
    if (!GetNode()->IsActive()) return;
    if (InShownInstance(mission)) RefreshList(false);
}

void InstancePanel::OnMissionFail(int mission) {
    if (!GetNode()->IsActive()) return;
    if (InShownInstance(mission)) OpenFailure();
}

void InstancePanel::OnMissionAward(const Ptr<CmdRspPveMissionAward>& award) {
    if (!GetNode()->IsActive() || !award) return;
    const Ptr<PveInstance> instance = InstanceMissionService::GetInstance()->GetInstanceByMissionID(award->mission_id);
    Log::Info("InstancePanel - award of instance {} in instance {}", instance ? instance->id : 0,
              InstanceMission::InstanceID());
    if (!instance || instance->id != InstanceMission::InstanceID()) return;
    Ptr<AwardVO> core;
    List<Ptr<AwardVO>> awards;
    // A building core is kept apart from the other awards because it has a reveal of its own. If
    // there are several, the last one is kept.
    for (const Ptr<AwardInfo>& info : award->award_info) {
        if (info->type == AwardType::AWARD_BUILD_CORE) {
            core = New<AwardVO>(info);
        } else {
            awards.Add(New<AwardVO>(info));
        }
    }
    // At most one view opens. A core goes first: an item and a core together open the core's
    // reveal, and the item is not listed. Without a core, the mission's AwardType picks between
    // settlement and award panel.
    if (core) {
        InstanceCoreAwardView::Creat()->InitView(core);
    } else if (!awards.Empty()) {
        const Ptr<InstanceMissionVO> row = InstanceMissionConfProxy::GetInstance()->GetDataVOByID(award->mission_id);
        if (row->AwardType == kSettlementAward) {
            InstanceSettlementView::Creat()->InitView(awards, Share(row->UnLockString));
        } else {
            InstanceMissionAwardView::Creat()->InitView(awards);
        }
    }
    // Runs even when the award list was empty, since the finished mission changes the lists.
    RefreshList(false);
}

void InstancePanel::SetAlpha(float alpha) {
    if (!g_Instance || !g_Instance->GetNode()->IsActive() || !ShowsInstanceGalaxy()) return;
    // The node stays active at alpha 0, so the handlers, which test IsActive, go on working while
    // the panel is hidden.
    if (g_Instance->missionPanelCGroup) g_Instance->missionPanelCGroup->SetAlpha(alpha);
}

void InstancePanel::Show() { SetAlpha(1); }

void InstancePanel::Hide() { SetAlpha(0); }

void InstanceMissionRender::OnCreate() {
    ARender::OnCreate();
    // The text sits on the row's own node; a row without a label is tolerated in RefreshView.
    contentLb = GetNode()->GetComponent<Label>();
    const auto missions = InstanceMissionService::GetInstance();
    missions->Listen(InstanceMissionService::OnMissionProgress, {this, &InstanceMissionRender::OnMissionProgress});
}

void InstanceMissionRender::OnSetData() {
    ARender::OnSetData();
    missionVO = m_pData.As<AdvancedInstanceMissionVO>();
}

void InstanceMissionRender::RefreshView() {
    if (contentLb) contentLb->SetText(missionVO ? missionVO->MissionContent() : std::string());
}

void InstanceMissionRender::OnMissionProgress(const Ptr<PveMission>& progress) {
    // Every row hears the progress of every mission and picks out its own by id.
    if (!missionVO || !missionVO->ConfVO || !progress || progress->mission_id != missionVO->ConfVO->ID) return;
    // The new record goes into the mission object first, because RefreshView builds its text from
    // that object.
    missionVO->ServerVO = progress;
    RefreshView();
}

} // namespace zen
