/*
 * Each frame, after looking up the zoom controller and the first child's particles once at the
 * start, it turns the zoom progress into a particle scale; if either is absent, the scale stays
 * untouched.
 */
#include "starcloud/scene/StarCloudObjectScale.h"

#include "engine/render/Particles.h"
#include "engine/scene/Scene.h"
#include "galaxy/camera/ZoomControlerDis.h"

#include <algorithm>

namespace zen {

void StarCloudObjectScale::Describe(Type<StarCloudObjectScale>& type) {
    type.Field("m_IsZoom", &StarCloudObjectScale::m_IsZoom)
        .Field("m_Scale", &StarCloudObjectScale::m_Scale)
        .Field("m_MinValue", &StarCloudObjectScale::m_MinValue)
        .Field("m_MaxValue", &StarCloudObjectScale::m_MaxValue);
}

float StarCloudObjectScale::Factor(float progress) const {
    const float f = m_IsZoom ? progress : 1 - progress;
    // std::clamp needs its upper bound not below the lower one, so a smaller m_MaxValue is raised
    // to m_MinValue. With m_IsZoom off, m_Scale 2 and bounds 0.1 and 1, progress 0.25 gives 0.75
    // and so 1.5.
    return m_Scale * std::clamp(f, m_MinValue, std::max(m_MinValue, m_MaxValue));
}

void StarCloudObjectScale::OnStart() {
    if (const Ref<Node> world = Scene::FindWithTag("World")) m_ZoomController = world->GetComponent<ZoomControlerDis>();
    if (GetNode()->ChildCount() > 0) m_ParticleScale = GetNode()->Child(0)->GetComponent<Particles>();
}

void StarCloudObjectScale::OnLateUpdate() {
    if (m_ParticleScale && m_ZoomController) m_ParticleScale->SetScale(Factor(m_ZoomController->progress()));
}

} // namespace zen
