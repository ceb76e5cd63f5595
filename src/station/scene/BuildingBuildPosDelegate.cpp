/*
 * Runs the worker beams of a building under construction. Show makes one beam for each pair of
 * anchors, Hide destroys them, and in between each beam steers itself in OnUpdate, which does
 * nothing until init has given it both anchors.
 */
#include "station/scene/BuildingBuildPosDelegate.h"

#include "core/DebugUtil.h"
#include "engine/scene/Template.h"
#include "startup/ABLoader.h"
#include "station/scene/StationManager.h"

namespace zen {

void BuildingBuildPosDelegate::Describe(Type<BuildingBuildPosDelegate>& type) {
    type.Field("m_StartPositionArrary", &BuildingBuildPosDelegate::m_StartPositionArrary)
        .Field("m_EndPositionArrary", &BuildingBuildPosDelegate::m_EndPositionArrary);
}

void BuildingBuildPosDelegate::OnCreate() {
    // Show reads both lists with one index, so unequal lists would run past the shorter one; the
    // component removes itself instead.
    if (m_StartPositionArrary.Count() == m_EndPositionArrary.Count()) return;
    DebugUtil::Log("BuildingBuildPosDelegate - Arrary Error!");
    Remove();
}

void BuildingBuildPosDelegate::Show() {
    // A second Show without a Hide between would double the beams.
    if (m_bIsShow) return;
    m_bIsShow = true;
    const std::string bundle(StationManager::STATION_EFFECTS);
    for (int i = 0; i < m_StartPositionArrary.Count(); ++i) {
        const auto beam = ABLoader::loadAsset<Template>("WorkerEffect", bundle);
        if (!beam) continue;
        const Ref<Node> instance = beam->Instantiate();
        instance->SetParent(GetNode(), Keep::World);
        if (const auto worker = instance->GetComponent<WorkerEffect>())
            worker->init(m_StartPositionArrary[i], m_EndPositionArrary[i]);
    }
}

void BuildingBuildPosDelegate::Hide() {
    m_bIsShow = false;
    // The beams are found by searching below this node, which is why Show must hang them there.
    for (const Ref<WorkerEffect>& worker : GetNode()->GetComponentsInChildren<WorkerEffect>(Search::All))
        worker->GetNode()->Destroy();
}

void WorkerEffect::OnCreate() {
    myTrans = GetNode();
    if (myTrans->ChildCount() > 0) effTrans = myTrans->Child(0);
}

void WorkerEffect::init(const Ref<Node>& start, const Ref<Node>& end) {
    startTrans = start;
    endTrans = end;
    // The first target is the beam's own position, so the first update counts as arrived and picks
    // a random one.
    myPos = start->Position();
    myTrans->SetPosition(myPos);
}

void WorkerEffect::OnUpdate() {
    constexpr float kLeastStep = 0.002f;
    constexpr float kStepShare = 1.0f / 300;
    constexpr float kArrived = 0.01f;
    if (!startTrans || !endTrans) return;
    const Vec3 here = myTrans->Position();
    const float distance = glm::distance(here, myPos);
    if (distance <= kArrived) {
        // Targets are taken around the anchor's present position, so a beam follows a model that
        // moves.
        myPos = startTrans->Position() + Vec3(Random::Range(-kWander, kWander), Random::Range(-kWander, kWander),
                                              Random::Range(-kWander, kWander));
    }
    // The step is a 300th of the remaining distance but at least 0.002. At 0.9 it is 0.003; at 0.3
    // the share would be 0.001, so 0.002 applies and the beam still arrives.
    myTrans->SetPosition(MoveTowards(here, myPos, std::max(kLeastStep, distance * kStepShare)));
    const Vec3 toEnd = endTrans->Position() - myTrans->Position();
    // A vector of almost no length has no direction, so the last rotation stays.
    if (glm::length(toEnd) > 1e-5f) myTrans->SetRotation(Facing(toEnd));
    if (effTrans) {
        Vec3 scale = effTrans->LocalScale();
        // The beam stretches with the gap: an end 3 units away gives a y scale of 1.5.
        scale.y = 0.5f * glm::distance(myTrans->Position(), endTrans->Position());
        effTrans->SetLocalScale(scale);
    }
}

} // namespace zen
