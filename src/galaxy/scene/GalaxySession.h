#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"

namespace zen {

class ZoomControler;

/// The near or far view of the galaxy scene, the zoom limits each allows, and who is told when it changes. Also keeps
/// the process-wide choice between the 3D and the 2D galaxy scene.
class GalaxySession : public Component {
public:
    static void Describe(Type<GalaxySession>& type);

    using OnZoomChangeDelgate = Multicast<void()>;

    static constexpr float fovMaxFarPvP = 20;
    static constexpr float fovMinFarPvP = 15;

    static Ref<GalaxySession> GetInstance() { return g_pInstance; }
    static bool HasInstance() { return bool(g_pInstance); }

    bool isNear() const { return _isNear; }
    /// Always re-applies the limits and notifies, also with the value it already has.
    void SetisNear(bool value);

    /// -1 until chosen; the first read then settles on 0, the 3D scene.
    static int GalaxySceneType();
    static bool isMiniGalaxyScene() { return GalaxySceneType() == 1; }
    static void SetGalaxySceneType(int type) { m_GalaxySceneType = type; }
    static bool isPC();

    float fovMaxFar = 27;
    float fovMinFar = 12;
    float fovMaxNear = 27;
    float fovMinNear = 12;
    float fovMinNearPC = 2;
    Ref<ZoomControler> zoomControler;
    OnZoomChangeDelgate onZoonChange;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void onChange();

    static inline Ref<GalaxySession> g_pInstance;
    static inline int m_GalaxySceneType = -1;
    bool _isNear = false;
};

} // namespace zen
