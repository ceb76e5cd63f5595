/*
 * Holds the id of the current instance and runs the loading screen for its stage. LoadScene sets
 * or checks the id, then Open makes the screen, which registers itself on creation, outlives the
 * scene change and starts the load in OnStart. EnterGalaxy is a separate path that leaves the id
 * alone.
 */
#include "pve/scene/InstanceMission.h"

#include "base/Log.h"
#include "core/Singletons.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"

namespace zen {
namespace {

constexpr float kProgressLead = 0.1f;

const Singletons::ResetHook kReset([] { InstanceMission::SetInstanceID(0); });

} // namespace

void InstanceMission::LoadScene(int nInstanceID) {
    g_InstanceID = nInstanceID;
    Open();
}

void InstanceMission::LoadScene() {
    if (g_InstanceID == 0) return Log::Error("InstanceMission - no instance to load");
    Open();
}

void InstanceMission::EnterGalaxy(int s) {
    if (GalaxySession::isMiniGalaxyScene()) GalaxySession::SetGalaxySceneType(0);
    // Must come before the lookup, which reads K() back to find the node.
    NodeProxy::SetK(LoginService::GetInstance()->BaseK());
    if (const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K()))
        GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrInstanceNode(s));
    ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
}

void InstanceMission::Open() {
    // A screen outlives scene changes, so an earlier one has to be destroyed here or two could
    // remain.
    if (g_Instance) g_Instance->GetNode()->Destroy();
    Instantiate(kTemplate);
}

void InstanceMission::Describe(Type<InstanceMission>& type) { type.Field("m_Slider", &InstanceMission::m_Slider); }

void InstanceMission::OnCreate() {
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
}

void InstanceMission::OnStart() { m_Async = Scene::LoadAsync(LevelNameEnum::InstanceMissionScene); }

void InstanceMission::OnUpdate() {
    if (!m_Async || m_Async->done) return;
    m_Slider->SetValue(m_Async->progress + kProgressLead);
    m_Async = nullptr;
}

void InstanceMission::OnDestroy() {
    // A replaced screen may end after its successor has registered; the comparison then keeps the
    // successor's reference.
    if (g_Instance == Ref<InstanceMission>(this)) g_Instance = {};
}

} // namespace zen
