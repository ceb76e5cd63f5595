#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;
class GalaxyManager;
class GalaxySwitchBtn;
class MouseManager;
class RestrainBoundary;
class ZoomControlerDis;

/// The star cloud's two views: the shown server, and its PvP zone. A switch flies the camera there or back; while
/// the server PvP event runs, the PvP view shows that event's server instead of the shown one. The other parts of
/// the scene read `isNormal` and follow `onChange`, which fires once a switch has landed.
class SwitchFromPvPAndNormal : public Component {
public:
    static void Describe(Type<SwitchFromPvPAndNormal>& type);

    /// The live one, or nothing outside the star-cloud scene.
    static inline Ref<SwitchFromPvPAndNormal> instance;

    bool isNormal() const { return _isNormal; }
    bool switching() const { return _switching; }
    /// The one way to switch, either way; ignored while a switch flies.
    void switchView();

    Multicast<void()> onChange;

    const Ref<MouseManager>& mouseManager() const { return m_MouseManager; }
    const Ref<GalaxySwitchBtn>& galaxySwitchBtn() const { return m_GalaxySwitchBtn; }
    /// The server shown before the PvP view replaced it.
    int IntoK() const { return m_IntoK; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void switchToPvP();
    void switchToNormal();
    void onPvPTweenDone();
    void onSwitchToPvPComplete();
    void onNormalTweenDone();
    void onSwitchTNormalComplete();
    void disableTouch();
    void SetTouch(bool on);
    void SetZoom(bool on);

    Ref<Camera> cam;
    Ref<GalaxyManager> galaxyManager;
    Ref<ZoomControlerDis> zoomControler;
    Ref<MouseManager> m_MouseManager;
    Ref<RestrainBoundary> resBundary;
    Ref<GalaxySwitchBtn> m_GalaxySwitchBtn;
    bool _isNormal = true;
    bool _switching = false;
    int m_IntoK = -1;
    Vec3 _normalPos{0};
};

} // namespace zen
