#pragma once

#include "engine/scene/Component.h"

namespace zen {

class BuildingBuildPosDelegate;
class Material;
class MeshDrawable;

/// The root of a building or ring model. Models lie on layer 16 at rest; the camera of the focus sees layer 24.
class BaseBuildingModel : public Component {
public:
    static constexpr int DEFAULT_LAYER = 16;
    static constexpr int FOCUS_LAYER = 24;

    /// Cancels any layer change still to come; a change that is not instant comes after 0.6 s.
    void SetLayer(int nLayer, bool bInstant);
    void ResetLayer() { SetLayer(DEFAULT_LAYER, false); }
    virtual void ResetModel() { ResetLayer(); }
    int Layer() const { return m_Layer; }

protected:
    static constexpr float kLayerDelay = 0.6f;

    void ApplyLayer();

    int m_Layer = DEFAULT_LAYER;
};

/// The root of a building model: it switches between the finished look and the construction look, in which the
/// mesh is drawn in `m_BuildMaterial`, the effect object hides and worker beams run.
class BuildingModel : public BaseBuildingModel {
public:
    static void Describe(Type<BuildingModel>& type);

    void SetIsBuild(bool isBuild);

private:
    void OnCreate() override;
    void OnDisable() override;

    Ptr<Material> m_BuildMaterial;
    Ref<Node> m_EffectObject;
    Ref<MeshDrawable> m_MeshRenderer;
    Ref<BuildingBuildPosDelegate> m_PosDelegate;
    List<Ptr<Material>> m_DefaultMaterials;
    List<Ptr<Material>> m_BuildMaterials;
};

} // namespace zen
