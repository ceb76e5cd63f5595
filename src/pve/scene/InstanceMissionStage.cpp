/*
 * Builds the stage of the current instance and keeps a list of the objects whose missions run.
 * SetUp loads and places the model, closes the loading screen and calls RefreshObject, which
 * rebuilds the list and the choice; mission changes call it again after a short delay. The Load
 * methods move the choice, and SetCurrentMissionObject turns the camera and updates the
 * information view. The index and the chosen object are set together, so the choice can be found
 * again in a rebuilt list. InstanceMissionObjectControler works apart from this and hides a node
 * by its own mission conditions.
 */
#include "pve/scene/InstanceMissionStage.h"

#include "base/Log.h"
#include "core/TEvent.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "pve/model/AdvancedInstanceVO.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/tables/InstanceConfProxy.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "pve/views/InstanceMissionInfoView.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

constexpr float kRefreshDelay = 0.15f;
constexpr int kMainMission = 1;

Ptr<AdvancedInstanceVO> CurrentInstanceVO() {
    const Ptr<InstanceVO> row = InstanceConfProxy::GetInstance()->GetDataVOByID(InstanceMission::InstanceID());
    if (!row) return nullptr;
    return New<AdvancedInstanceVO>(InstanceMissionService::GetInstance()->GetPveInstance(row->ID), row);
}

// A null instance counts as running nothing, so RefreshObject can pass a missing record straight
// in.
bool IsRunning(const Ptr<PveInstance>& instance, int id) {
    return instance &&
           instance->pve_current_mission.Any([id](const Ptr<PveMission>& m) { return m->mission_id == id; });
}

} // namespace

void InstanceMissionStage::Describe(Type<InstanceMissionStage>& type) {
    type.Field("m_Camera", &InstanceMissionStage::m_Camera);
}

void InstanceMissionStage::OnCreate() {
    g_Instance = this;
    // Null when the tables have no row for the current id; SetUp then places no model, and
    // RefreshObject treats each mission as not running.
    m_InstanceVO = CurrentInstanceVO();
    InstanceMissionService::GetInstance()->Listen(InstanceMissionService::OnMissionChange,
                                                  {this, &InstanceMissionStage::OnMissionChange});
}

void InstanceMissionStage::OnStart() { StartTask(SetUp()); }

void InstanceMissionStage::OnDestroy() {
    if (g_Instance == Ref<InstanceMissionStage>(this)) g_Instance = {};
}

Task InstanceMissionStage::SetUp() {
    // SetUp does not turn the camera on again; that takes a call to ShowObject.
    m_Camera->GetNode()->SetActive(false);
    if (m_InstanceVO) {
        const std::string scene = std::to_string(m_InstanceVO->InstanceVO->Scene);
        Ptr<Template> model;
        // Kept apart from the model so that a callback with a null template ends the wait too;
        // waiting on the model alone would never end after a failed load.
        bool arrived = false;
        ABLoader::loadAssetAsync<Template>("Instance_" + scene, INSTANCE_STAGE + scene,
                                           {this, [&model, &arrived](const Ptr<Template>& loaded) {
                                                model = loaded;
                                                arrived = true;
                                            }});
        while (!arrived) co_await Wait::NextFrame();
        if (model) {
            const Ref<Node> placed = model->Instantiate(GetNode());
            placed->SetLocalPosition(Vec3(0));
            placed->SetLocalRotation(Quat(1, 0, 0, 0));
            placed->SetLocalScale(1);
        } else {
            Log::Error("InstanceMissionStage - the stage Instance_{} is missing", scene);
        }
    }
    // The placed model gets two frame ends before the loading screen goes and its objects are
    // gathered.
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    if (InstanceMission::HasInstance()) InstanceMission::GetInstance()->GetNode()->Destroy();
    RefreshObject();
}

// Objects switch themselves off on creation, so the search has to reach inactive nodes as well.
void InstanceMissionStage::RefreshObject() {
    m_MissionObjectList.Clear();
    const Ptr<PveInstance> record = m_InstanceVO ? m_InstanceVO->PveInstance : nullptr;
    for (const Ref<InstanceMissionObject>& model :
         GetNode()->GetComponentsInChildren<InstanceMissionObject>(Search::All)) {
        // The order of the object's own list decides: with missions 7, 8 and 9 listed and 8 and 9
        // running, the index is 1 and the object shows 8.
        const int at = model->MissionList().FindIndex([&](int id) { return IsRunning(record, id); });
        if (at < 0) {
            model->SetCurrentMissionID(0);
            model->GetNode()->SetActive(false);
            continue;
        }
        const int shown = model->MissionList()[at];
        // The object is listed but not switched on here; that happens when a camera turn to it
        // ends, in SetCurrentMissionObject.
        model->SetCurrentMissionID(shown);
        // With no choice yet, the first object that shows a main mission is taken. An existing
        // choice is left alone, even if a main mission has started since.
        if (!m_MissionObjectInstID) {
            const Ptr<InstanceMissionVO> row = InstanceMissionConfProxy::GetInstance()->GetDataVOByID(shown);
            if (row->Type == kMainMission) m_MissionObjectInstID = model;
        }
        m_MissionObjectList.Add(model);
    }
    if (m_MissionObjectList.Empty()) {
        m_MissionObjectIndex = -1;
        m_MissionObjectInstID = {};
    } else {
        // The index is worked out afresh because objects may have joined or left the list: a
        // choice at 3 moves to 1 when two objects before it drop out. A choice that is gone gives
        // -1, which becomes 0, the first object.
        const int found = m_MissionObjectList.IndexOf(m_MissionObjectInstID);
        m_MissionObjectIndex = std::max(found, 0);
        m_MissionObjectInstID = m_MissionObjectList[m_MissionObjectIndex];
        // The camera turns by itself only if the old choice was not found and a mission change
        // asked for the refresh. Otherwise the new index just waits for a Load call.
        if (found < 0 && m_TriggeredEvent) SetCurrentMissionObject();
    }
    m_TriggeredEvent = false;
}

void InstanceMissionStage::OnMissionChange() {
    // Tells the delayed RefreshObject that it may turn the camera; until it runs, the list still
    // shows the old state.
    m_TriggeredEvent = true;
    Reschedule(kRefreshDelay, &InstanceMissionStage::RefreshObject);
}

void InstanceMissionStage::SetCurrentMissionObject() {
    if (m_MissionObjectIndex < 0 || m_MissionObjectIndex >= m_MissionObjectList.Count()) return;
    const Ref<InstanceMissionObject> model = m_MissionObjectList[m_MissionObjectIndex];
    const Ptr<InstanceMissionVO> row =
        InstanceMissionConfProxy::GetInstance()->GetDataVOByID(model->CurrentMissionID());
    // Without the view the camera stays where it is, though the callers have already moved the
    // index and the chosen object.
    if (!InstanceMissionInfoView::HasInstance()) return;
    const Ref<Node> eye = m_Camera->GetNode();
    // LookAt serves only to work out the target rotation. The old one is put back at once so that
    // the tween starts from it instead of jumping.
    const Quat from = eye->Rotation();
    eye->LookAt(model->GetNode()->Position());
    const Quat to = eye->Rotation();
    eye->SetRotation(from);
    const List<Ref<InstanceMissionObject>> models = m_MissionObjectList;
    // The switch waits for the end of the turn, so the previous object stays visible while the
    // camera moves. Objects may be destroyed in that time, hence the test on each.
    Tween::Rotate(eye, to, kTurnTime).OnComplete({this, [models, model] {
                                                      for (const Ref<InstanceMissionObject>& other : models)
                                                          if (other) other->GetNode()->SetActive(other == model);
                                                  }});
    InstanceMissionInfoView::GetInstance()->UpdateView(row);
}

void InstanceMissionStage::LoadMission(int nMissionID) {
    if (m_MissionObjectList.Empty()) return;
    // Compares with the mission each object shows now, not with its whole list. If an object shows
    // 8 and also lists 9, asking for 9 does not find it.
    const int found = m_MissionObjectList.FindIndex(
        [nMissionID](const Ref<InstanceMissionObject>& model) { return model->CurrentMissionID() == nMissionID; });
    m_MissionObjectIndex = std::max(found, 0);
    m_MissionObjectInstID = m_MissionObjectList[m_MissionObjectIndex];
    SetCurrentMissionObject();
}

void InstanceMissionStage::LoadPreviousMission() {
    if (m_MissionObjectList.Empty()) return;
    // Wraps at the start: with four objects, 2 goes to 1 and 0 goes to 3.
    m_MissionObjectIndex = m_MissionObjectIndex <= 0 ? m_MissionObjectList.Count() - 1 : m_MissionObjectIndex - 1;
    m_MissionObjectInstID = m_MissionObjectList[m_MissionObjectIndex];
    SetCurrentMissionObject();
}

void InstanceMissionStage::LoadNextMission() {
    if (m_MissionObjectList.Empty()) return;
    // Wraps at the end: with four objects, 3 goes to 0. A single object is chosen again, and the
    // camera turns to it once more.
    m_MissionObjectIndex = m_MissionObjectIndex + 1 >= m_MissionObjectList.Count() ? 0 : m_MissionObjectIndex + 1;
    m_MissionObjectInstID = m_MissionObjectList[m_MissionObjectIndex];
    SetCurrentMissionObject();
}

void InstanceMissionStage::ShowObject() { m_Camera->GetNode()->SetActive(true); }

void InstanceMissionStage::HideObject() { m_Camera->GetNode()->SetActive(false); }

void InstanceMissionObject::Describe(Type<InstanceMissionObject>& type) {
    type.Field("m_MissionList", &InstanceMissionObject::m_MissionList);
}

void InstanceMissionObjectControler::Describe(Type<InstanceMissionObjectControler>& type) {
    type.Field("m_Target", &InstanceMissionObjectControler::m_Target)
        .Field("m_OnMissionList", &InstanceMissionObjectControler::m_OnMissionList)
        .Field("m_PreMissionList", &InstanceMissionObjectControler::m_PreMissionList);
}

void InstanceMissionObjectControler::OnCreate() {
    InstanceMissionService::GetInstance()->Listen(InstanceMissionService::OnMissionChange,
                                                  {this, &InstanceMissionObjectControler::OnMissionChange});
    // The event reports only later changes, so the state at creation is checked directly.
    Check();
}

// Looks through the records of all instances, not just the current one. With 5 to be running and 1
// and 2 to be finished, the target is left alone only if all three hold, and they may hold in
// different records. An empty list sets no condition.
void InstanceMissionObjectControler::Check() {
    const List<Ptr<PveInstance>>& records = InstanceMissionService::GetInstance()->PveInstance()->pve_ins_list;
    const bool running = m_OnMissionList.All(
        [&](int id) { return records.Any([id](const Ptr<PveInstance>& record) { return IsRunning(record, id); }); });
    const bool finished = m_PreMissionList.All([&](int id) {
        return records.Any([id](const Ptr<PveInstance>& record) { return record->pve_finished_mission.Contains(id); });
    });
    if (!running || !finished) m_Target->SetActive(false);
}

} // namespace zen
