#pragma once

#include "core/TEvent.h"
#include "engine/scene/Component.h"

namespace zen {

class BuildingVO;
class FadeGroup;
class Template;

/// The 3D model in the building views: the chosen building, or the chosen ring, slid into a panel of the screen,
/// with a camera of its own and one for the background. Requests close together give one model, the last.
class ShowBuildingModelUtil : public Component {
public:
    static void Describe(Type<ShowBuildingModelUtil>& type);

    static Ref<ShowBuildingModelUtil> GetInstance() { return g_pInstance; }
    static bool HasInstance() { return bool(g_pInstance); }

    void Show();
    void Hide();
    void ShowBuilding(int nPosition);
    void ShowBuilding(const Ptr<BuildingVO>& pVO, bool bBuildEffect);
    void ShowStation(int nLevel, bool bBuildEffect);
    /// Slides the model out and destroys it.
    void Clear();

    bool IsShow() const { return m_IsShow; }
    const Ref<Node>& CurrentObject() const { return m_CurrentObject; }
    /// How much deeper a model stands in a view narrower than 16:9.
    static float AspectDepth(float aspect);

private:
    static constexpr float kFade = 0.6f;
    static constexpr float kModelCameraDelay = 0.3f;
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kSlide = 0.6f;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnBuildingChange(const Ptr<zen::BuildingBaseInfo>& record);
    void OnChooseBuilding(int nPosition);
    void OnChooseStation(int nLevel);
    void OnShow();
    void OnHide();
    bool TakePendingClean();
    void TakePlacement(int nResID);
    void ShowModel();
    void SetCamera(const Ref<Node>& camera, bool on);

    static inline Ref<ShowBuildingModelUtil> g_pInstance;

    bool m_EnableSelfSpin = true;
    Ref<FadeGroup> m_BackGround;
    Ref<FadeGroup> m_CanvasGroup;
    Ref<Node> m_ModelCamera;
    Ref<Node> m_BGCamera;
    Ref<Node> m_CurrentObject;
    int m_Position = 0;
    Ptr<Template> m_NextTemplate;
    Vec3 m_ObjectPosition;
    Quat m_ObjectRotation;
    float m_ObjectScale = 0;
    bool m_BuildEffect = false;
    bool m_IsShow = false;
    int m_LastResID = 0;
    bool m_NeedClean = false;
    bool m_IsStation = false;
};

} // namespace zen
