#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "starcloud/scene/GalaxyPointData.h"

namespace zen {

class GalaxyPointResPanel;
class GalaxyPointShipPanel;
class Picture;
class PvpGalaxyPointView;
struct MapSysInfo;
struct StarNode;
class Sprite;
class TEvent;
class TText;
class Template;
class ZoomControlerDis;

/// One galaxy of the star cloud: its system picture on the galaxy's hex, and a label on the screen over it with
/// the name, the selection frame and the home mark. The first tap picks the galaxy, a second one goes there.
class GalaxyPoint : public Component {
public:
    static void Describe(Type<GalaxyPoint>& type);

    static constexpr std::string_view kUnknownName = "Unknow Galaxy";
    /// Names show while the zoom progress is at most this (0 fully in, 1 fully out).
    static constexpr float kNameZoom = 0.1f;
    /// The view mode that shows every galaxy, without names.
    static constexpr int kTotalView = 0;
    static constexpr int kScoutGalaxy = 0;
    static constexpr float kHotPointDelay = 0.15f;
    static constexpr float kRevealSeconds = 0.6f;
    static constexpr float kRevealHold = 2;
    static constexpr float kTaskScale = 2;
    static constexpr float kDimShare = 0.2f;
    static constexpr float kPulseScale = 1.3f;
    static constexpr int kPulses = 4;
    static constexpr Vec3 scale1{0.5f, 0.5f, 1};

    const Ptr<GalaxyPointData>& data() const { return m_pData; }
    /// Redraws on the next frame.
    void SetData(const Ptr<GalaxyPointData>& value);
    /// The label is built once the point has been there this many times three frames.
    int dex = 0;

    bool visible() const { return _visible; }
    void Setvisible(bool value);
    bool viewInited() const { return _viewInited; }
    /// The label on the screen, once built.
    const Ref<Node>& View() const { return m_pView; }

    void OnStarCloudChange();
    void OnScout(const Ptr<CmdRspScout>& reply);
    void onPvPStatusChange() { refreshByIsPvpView(); }
    void onClick();
    void onMouseDown() { _draging = false; }
    void onBeginDrag() { _draging = true; }
    /// The text that the label shows for this galaxy.
    std::string DisplayName() const;

    void initView();
    /// Enters the galaxy, coming back to the star cloud afterwards.
    static void GoToGalaxy(const Ptr<StarNode>& node);
    /// Set by the tutorial: choosing this galaxy opens no panel.
    bool clickByTuto = false;
    /// Four dim-and-bright pulses of the system picture, for the tutorial.
    void HighLight();
    /// The galaxy of the player's unfinished instance task, on the server of the station.
    bool isPendingTaskGalaxy() const;
    bool isDoneTaskGalaxy() const;
    bool IsInRadar() const { return isInRadar; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void refreshView();
    void refreshSysImg();
    void ShowName(bool on);
    void ApplyRecord(const Ptr<MapSysInfo>& record, bool changed);
    void CheckUnionLegionPosition();
    void RefreshPvpView();
    void RefreshOccupyShow();
    void OnLegionPosChange(const Ptr<UnionGroupInfo>& legion);
    void OnDetectChange();
    void RefreshHotPoint();
    void OnRefreshHotPoint();
    void refreshScanEffect();
    void LowLighting();
    void HighLighting();
    void ChangeToTotalView();
    void ChangeWarView();
    void ChangeresourceView();
    void refreshByIsPvpView();
    void refreshWhenEnable();
    void listenSelectSysChangeEvent();
    void onSlectedSysChange();
    void onConfirmGoGalaxy();

    Ptr<Picture> defaultSprite;
    List<Ptr<Picture>> m_SystemSprites;
    List<Ptr<Picture>> m_PvpSystemSprites;
    Ptr<Template> m_ViewTemplate;

    Ptr<GalaxyPointData> m_pData;
    int _startFrame = 0;
    bool _viewInited = false;
    bool _started = false;
    bool _needRefreshView = false;
    bool _draging = false;
    bool _visible = true;
    bool _listening = false;
    int starRing = -1;

    Ref<ZoomControlerDis> _zoomControler;
    Ref<Node> m_LegionTarget, m_FightTarget, m_DetectTarget;
    Ref<Node> m_pScanningEffect1, m_pScanningEffect2, m_pHasScanned;
    bool m_IsLegionTarget = false, m_IsFightTarget = false, m_IsDetectTarget = false;
    bool isInRadar = false;
    Tween m_pTweenSequence;
    Color _orgColor{1}, _lowColor{1};
    Vec3 _vector{1};
    float _lowLightingSpeed = 0.6f, _highLightingSpeed = 0.2f;
    int _lightingCount = 0;
    Ref<Sprite> m_pSystemImage;
    Ref<Node> m_pView;
    Ref<TText> m_pNameText;
    Ref<Node> m_pSelectedImage;
    Ref<Node> m_pHomeImage;
    Ref<GalaxyPointShipPanel> m_pGalaxyPointShipPanel;
    Ref<GalaxyPointResPanel> m_pGalaxyPointResPanel;
    Ref<PvpGalaxyPointView> PvpView;
};

} // namespace zen
