/*
 * Keeps at most one registered gate and points it at a mission row: Create builds the gate on
 * first use and later only swaps the row, which a click reads to enter that row's instance.
 */
#include "pve/scene/InstanceEntranceEffect.h"

#include "engine/scene/Template.h"
#include "pve/tables/InstanceMissionConfProxy.h"
#include "pve/views/MissionInstanceRender.h"
#include "startup/ABLoader.h"

namespace zen {

Ref<InstanceEntranceEffect> InstanceEntranceEffect::Create(const Ptr<InstanceMissionVO>& row) {
    if (!g_Instance) {
        const Ptr<Template> gate = ABLoader::loadAsset<Template>(kTemplate, kBundle);
        if (!gate) return {};
        g_Instance = gate->Instantiate(Vec3(0))->GetComponent<InstanceEntranceEffect>();
        if (!g_Instance) return {};
    }
    g_Instance->m_InstanceMissionVO = row;
    return g_Instance;
}

void InstanceEntranceEffect::OnDestroy() {
    // The comparison keeps a gate that is not the registered one from clearing the reference.
    if (g_Instance == Ref<InstanceEntranceEffect>(this)) g_Instance = {};
}

void InstanceEntranceEffect::OnClick() {
    if (m_InstanceMissionVO) InstanceGoTo::Go(m_InstanceMissionVO->Instance);
}

} // namespace zen
