#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;
class TEvent;
class ZoomControlerDis;
struct GalaxyPointData;
struct MapSysInfo;

/// The fade that the two summaries of a galaxy point share: in while the camera is zoomed in far enough and the
/// summary's view mode is shown, out otherwise, and a flash when the mode is chosen from afar.
class GalaxyPointSummaryFade {
public:
    static constexpr float kShowZoom = 0.2f;

    float duTime = 0.5f;
    bool _hiding = false;
    bool _showing = false;
    Tween _tween;
    Ref<FadeGroup> m_pCanvasGroup;
    Ref<ZoomControlerDis> _zoomControler;

    void show(const Ref<Node>& node, bool activate);
    void hide(bool fromFull);
    /// Bound to `owner`, so that it ends with it.
    void flash(Component& owner);
    /// Zoomed in enough for the summary to show.
    bool near() const;
    /// On the frame a touch ends while zoomed out, the summary goes at once.
    void dropOnRelease();
    void Find(const Ref<Node>& node);
};

/// The war summary of a galaxy point: who is there, by relation to the player, and how many alliance bases.
class GalaxyPointShipPanel : public Component {
public:
    static void Describe(Type<GalaxyPointShipPanel>& type);

    const Ptr<GalaxyPointData>& GalaxyPointData() const { return m_pGalaxyPointData; }
    void SetGalaxyPointData(const Ptr<zen::GalaxyPointData>& value);
    const Ptr<zen::MapSysInfo>& MapSysInfo() const { return m_pMapSysInfo; }
    void SetMapSysInfo(const Ptr<zen::MapSysInfo>& value);
    bool IsInRadar() const { return isInRadar; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void warView();
    void otherView();
    void refreshView();
    void Still(const Ref<Node>& icon);

    Ptr<zen::GalaxyPointData> m_pGalaxyPointData;
    Ptr<zen::MapSysInfo> m_pMapSysInfo;
    bool m_bInvalidate = false;
    bool isInRadar = false;
    GalaxyPointSummaryFade m_Fade;
    Ref<Node> m_pSelfShipImage, m_pUnionShipImage, m_pAllyShipImage, m_pEnemyShipImage, m_pOtherShipImage,
        m_pUnionBuildingImage;
};

/// The resource summary of a galaxy point: how many pirates and resource fields the radar sees there.
class GalaxyPointResPanel : public Component {
public:
    static void Describe(Type<GalaxyPointResPanel>& type);

    const Ptr<MapSysInfo>& msInfo() const { return _msInfo; }
    /// Redraws at once.
    void SetmsInfo(const Ptr<MapSysInfo>& value);
    bool IsInRadar() const { return isInRadar; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void ResourceView();
    void otherView();
    void refreshView();

    Ptr<MapSysInfo> _msInfo;
    bool isInRadar = false;
    GalaxyPointSummaryFade m_Fade;
    Ref<Node> m_pMonsterIcon, m_pResIcon;
};

} // namespace zen
