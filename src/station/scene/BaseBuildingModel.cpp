/*
 * Moves a model between render layers, at once or after a delay, and switches a building model
 * between its finished and construction looks. OnCreate collects the mesh and its materials, which
 * SetIsBuild and OnDisable then choose from.
 */
#include "station/scene/BaseBuildingModel.h"

#include "engine/render/MeshDrawable.h"
#include "station/scene/BuildingBuildPosDelegate.h"

namespace zen {

void BaseBuildingModel::SetLayer(int nLayer, bool bInstant) {
    // The latest request wins: without this, a delayed reset to 16 followed by an instant change
    // to 24 would still drop the model back to 16. m_Layer changes right away, so Layer() gives
    // the target even while the nodes wait.
    CancelCalls();
    m_Layer = nLayer;
    if (bInstant) {
        ApplyLayer();
    } else {
        CallLater(kLayerDelay, &BaseBuildingModel::ApplyLayer);
    }
}

void BaseBuildingModel::ApplyLayer() { GetNode()->SetLayerOfTree(m_Layer); }

void BuildingModel::Describe(Type<BuildingModel>& type) {
    type.Field("m_BuildMaterial", &BuildingModel::m_BuildMaterial)
        .Field("m_EffectObject", &BuildingModel::m_EffectObject);
}

void BuildingModel::OnCreate() {
    m_MeshRenderer = GetComponentInChildren<MeshDrawable>(Search::All);
    m_PosDelegate = GetComponentInChildren<BuildingBuildPosDelegate>(Search::All);
    m_DefaultMaterials.Clear();
    m_BuildMaterials.Clear();
    if (!m_MeshRenderer) return;
    m_DefaultMaterials.Add(m_MeshRenderer->SharedMaterial());
    for (int i = 0; i < m_DefaultMaterials.Count(); ++i) m_BuildMaterials.Add(m_BuildMaterial);
}

void BuildingModel::SetIsBuild(bool isBuild) {
    m_EffectObject->SetActive(!isBuild);
    // Without a build material the mesh keeps its default one, while the effect and the beams
    // still switch.
    const List<Ptr<Material>>& materials = isBuild && m_BuildMaterial ? m_BuildMaterials : m_DefaultMaterials;
    if (m_MeshRenderer && !materials.Empty()) m_MeshRenderer->SetMaterial(materials[0]);
    if (!m_PosDelegate) return;
    if (isBuild) {
        m_PosDelegate->Show();
    } else {
        m_PosDelegate->Hide();
    }
}

// A model that is switched off goes back to the finished look, whatever it showed before. The
// beams need no call here, as their component hides them in its own OnDisable.
void BuildingModel::OnDisable() {
    if (m_MeshRenderer && !m_DefaultMaterials.Empty()) m_MeshRenderer->SetMaterial(m_DefaultMaterials[0]);
    if (m_EffectObject) m_EffectObject->SetActive(true);
}

} // namespace zen
