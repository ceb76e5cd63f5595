/*
 * Keeps task marks under their keys and holds their pictures in place each frame. AddMark makes a
 * mark under the World node, passes it to MarkEffct::Init and stores it. A mark with an object
 * then follows it in OnLateUpdate and has the manager remove it once that object is switched off.
 * OnStart moves the indicator from the mark to the global canvas, so MarkEffct has to place, hide
 * and destroy it itself.
 */
#include "pve/scene/MarkTargetManager.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "map/model/PositionUtil.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/camera/GlobalCanvas.h"

namespace zen {
namespace {

/// How far above what it follows a mark's picture stands.
constexpr float kOverFleet = 55;
constexpr float kOverStar = -15;
constexpr float kOverBuilding = 55;
constexpr float kIndicatorLift = 20;
constexpr float kIndicatorScale = 200;
constexpr int kFighting = 4;

Ref<Node> NewMark(const Vec3& at) {
    const Ref<Node> mark = Instantiate(MarkTargetManager::kMark);
    // Without a World node the mark keeps the parent it was made with, and still gets its
    // position.
    if (const Ref<Node> world = Scene::FindWithTag("World")) mark->SetParent(world, Keep::World);
    mark->SetPosition(at);
    return mark;
}

} // namespace

void MarkTargetManager::OnCreate() {
    // A second manager ends itself here, and the comparison in OnDestroy keeps its end from
    // clearing the first one's registration.
    if (g_Instance) return GetNode()->Destroy();
    g_Instance = this;
    objMarkDic = {};
}

void MarkTargetManager::OnStart() {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    // A server with no node data counts as not an instance's, so the manager goes then too.
    if (!cloud || !cloud->isInstanceNode(GalaxyCreator::S())) GetNode()->Destroy();
}

void MarkTargetManager::OnDestroy() {
    if (g_Instance == Ref<MarkTargetManager>(this)) g_Instance = {};
}

void MarkTargetManager::AddMark(const std::string& ID, int faction, const Ptr<Position>& position) {
    // The key is what counts: an entry whose mark has been destroyed elsewhere still blocks it
    // until RemoveMark is called.
    if (objMarkDic.Contains(ID) || !position) return;
    const Ref<Node> mark = NewMark(PositionUtil::getVec(PositionUtil::getStr(position)));
    mark->GetComponent<MarkEffct>()->Init(faction, {});
    objMarkDic.Set(ID, mark);
}

void MarkTargetManager::AddMark(const std::string& ID, int faction, const Ref<Node>& obj) {
    Log::Info("MarkTargetManager - mark {} faction {}", ID, faction);
    if (objMarkDic.Contains(ID) || !obj) return;
    const Ref<Node> mark = NewMark(obj->Position());
    mark->GetComponent<MarkEffct>()->Init(faction, obj);
    objMarkDic.Set(ID, mark);
}

void MarkTargetManager::RemoveMark(const std::string& ID) {
    Log::Info("MarkTargetManager - remove {}", ID);
    if (const Ref<Node> mark = objMarkDic.GetOr(ID)) mark->Destroy();
    objMarkDic.Remove(ID);
}

void MarkTargetManager::RemoveMark(const Ref<Node>& mark) {
    for (const auto& [key, value] : objMarkDic) {
        // Returns at once because the call removes an entry from the dictionary being walked.
        if (value == mark) return RemoveMark(key);
    }
}

void MarkTargetManager::RemoveAllMark() {
    Log::Info("MarkTargetManager - remove all");
    for (const auto& [key, mark] : objMarkDic)
        if (mark) mark->Destroy();
    objMarkDic = {};
}

void MarkEffct::Describe(Type<MarkEffct>& type) {
    type.Field("factionColor", &MarkEffct::factionColor)
        .Field("_indicator", &MarkEffct::_indicator)
        .Field("_effct", &MarkEffct::_effct);
}

void MarkEffct::Init(int, const Ref<Node>& obj) {
    followObj = obj;
    m_Follows = bool(obj);
    float lift = 0;
    if (obj) {
        // The first match sets the lift: 55 for a fleet, -15 for a star, and 0 for an object of
        // none of the three kinds or for a map point. Only a fleet leaves the army reference set,
        // which OnLateUpdate needs.
        if ((army = obj->GetComponent<GalaxyObjectArmy>())) {
            lift = kOverFleet;
        } else if (obj->GetComponent<GalaxyObjectStar>()) {
            lift = kOverStar;
        } else if (obj->GetComponent<GalaxyObjectBase>()) {
            lift = kOverBuilding;
        }
    }
    _effct->SetLocalPosition({0, lift, 0});
}

void MarkEffct::OnStart() {
    // Without a canvas the indicator keeps its parent and scale.
    if (!_indicator || !GlobalCanvas::HasInstance()) return;
    _indicator->SetParent(GlobalCanvas::GetInstance()->GetNode(), Keep::Local);
    _indicator->SetAsLastSibling();
    _indicator->SetLocalScale(kIndicatorScale);
}

// Runs after the ordinary updates, so the mark takes up the position its object has reached in
// this frame.
void MarkEffct::OnLateUpdate() {
    if (!_indicator) return;
    if (m_Follows && followObj) {
        GetNode()->SetPosition(followObj->Position());
        // Nothing more may be done after the removal, since it destroys this mark's own node.
        if (!followObj->IsActive() && MarkTargetManager::HasInstance())
            return MarkTargetManager::GetInstance()->RemoveMark(GetNode());
    }
    _indicator->SetPosition(GetNode()->Position() + Vec3(0, kIndicatorLift, 0));
    // The indicator is for the distant view: it hides when the galaxy is seen from near, and at
    // any distance while the followed fleet has status 4.
    const bool near = GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear();
    const bool fighting = army && army->data() && army->data()->status == kFighting;
    _indicator->SetActive(!near && !fighting);
}

void MarkEffct::OnDestroy() {
    if (_indicator) _indicator->Destroy();
}

} // namespace zen
