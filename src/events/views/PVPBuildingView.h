#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class DesignInitialShipVO;
struct EventVO;
class Image;
class Label;
class ShipDesignVO;
class SimpleTab;
class SimpleVList;
class SpaceBuildingVO;
class TEvent;
class UnionIcon;
struct UnionSimpleInfo;

/// The contested building at the centre of a PvP galaxy, as a window: its combat figures, its hull and shield grown
/// back since the server last measured them, its holder and how long the holder's suppression of the zone still has
/// to run, the blueprints that the galaxy's event hands out, and for the player's own alliance the fleets that
/// reinforce it. Times are server seconds.
class PVPBuildingView : public BaseCanvas {
public:
    static void Describe(Type<PVPBuildingView>& type);
    static constexpr char kTemplate[] = "ui/event/PVPBuildingView";

    static Ref<PVPBuildingView> Create();
    void InitView(const Ptr<MapCenterNode>& node);

    /// The hull or shield now, from the amount at the last charge and its regrowth per hour; nothing regrows while
    /// the building is in combat.
    static uint64_t CurrentPoints(uint64_t atCharge, int perHour, const MapCenterNode& node, int64_t now);
    /// The share of `full` that a bar shows, never more than one.
    static float BarShare(uint64_t points, int64_t full);

    bool isSelfUnion() const;
    void OnUnionIconClick();

    const Ptr<MapCenterNode>& pMapCenterNode() const { return m_pMapCenterNode; }
    const Ptr<SpaceBuildingVO>& pSpaceBuildingVO() const { return m_pSpaceBuildingVO; }
    const Ptr<EventVO>& pEventVO() const { return m_pEventVO; }
    const Ptr<HingeStatus>& hexinHingeStatus() const { return m_hexinHingeStatus; }
    /// Seconds that a holder's suppression lasts from when it took the building.
    int64_t RepressTime() const { return m_RepressTime; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RefreshView();
    void ShowFigures();
    void ShowOwner();
    void ShowPoints();
    void ShowBlueprints();
    void ShowSuppression();
    Task SuppressionCountdown();
    void FindEventRow();
    void OnCenterData(const Ptr<CenterData>& data);
    void OnTabChange(int index);
    void OnOwner(const Ptr<UnionSimpleInfo>& info);

    Ptr<MapCenterNode> m_pMapCenterNode;
    Ptr<SpaceBuildingVO> m_pSpaceBuildingVO;
    Ptr<EventVO> m_pEventVO;
    Ptr<HingeStatus> m_hexinHingeStatus;
    int64_t m_RepressTime = 0;
    TaskHandle m_RepressTask;
    Ref<UnionIcon> unionIcon;
    Ref<Image> buildingIcon;
    Ref<Label> buildingText;
    Ref<Label> unionNameText;
    Ref<Label> RepressTimeText;
    Ref<SimpleVList> PaperSVList;
    Ref<SimpleVList> ReinforceSVList;
    Ref<SimpleVList> InfoSVList;
    Ref<Image> HPTProgressBar;
    Ref<Image> SPTProgressBar;
    Ref<Label> HPText;
    Ref<Label> SPText;
    Ref<Label> ReinforceNumText;
    Ref<SimpleTab> m_Tabs;
    Ref<Node> m_Emblem;
    Ref<Node> m_UnionIconButton;
    Ref<Node> m_GuardsTab;
    Ref<Node> m_NoGuards;
    bool m_Destroyed = false;
};

/// A blueprint that a PvP galaxy hands out, or an event buff: its name, grade and icon. A tap on a blueprint shows
/// its design and closes the building's window.
class PVPBuildingPaperRender : public ARender {
public:
    static void Describe(Type<PVPBuildingPaperRender>& type);
    void RefreshView() override;

    const Ptr<DesignInitialShipVO>& pDesignInitialShipVO() const { return m_pDesignInitialShipVO; }
    const Ptr<ShipDesignVO>& sdVO() const { return m_sdVO; }

protected:
    void OnClickRender(const Vec3& position) override;

private:
    void Show(std::string_view name, std::string_view rank, std::string_view icon);

    Ptr<DesignInitialShipVO> m_pDesignInitialShipVO;
    Ptr<ShipDesignVO> m_sdVO;
    Ref<Label> m_NameText;
    Ref<Label> m_RankText;
    Ref<Image> m_IconImage;
};

} // namespace zen
