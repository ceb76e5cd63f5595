#pragma once

#include "galaxy/interface/GalaxyViewBase.h"

namespace zen {

class Button;
class TText;

/// The menu of an empty place in a galaxy: send one fleet or several there, build an alliance building, jump the
/// station there, or bookmark the place. A tap on empty space while any menu is open only closes that menu.
class GalaxyGroundView : public GalaxyViewBase<GalaxyGroundView> {
public:
    static constexpr char kName[] = "GalaxyGroundView";
    static void Describe(Type<GalaxyGroundView>& type);

    /// The place and the tapped point of the scene. Nothing opens, and nothing is returned, when a menu was open.
    static Ref<GalaxyGroundView> Create(const Ptr<Position>& pPosition, const Vec3& pClickPosition);

    std::string_view KindWord() const override { return "Ground"; }

    /// Whether fleets may jump straight to the place.
    bool CanTeleportArmy() const;

    void OnMoveBtnClick(bool isGroupMove);
    void OnTeleportBtnClick();
    void OnBuildBtnClick();
    void OnPosBtnClick();
    void OnZoomBtnClick();

    const Ptr<MapSysInfo>& TargetMapSysInfo() const { return m_TargetMapSysInfo; }
    int TargetUnionID() const { return m_TargetUnionID; }

protected:
    void OnRefreshView() override;

private:
    Ptr<Position> Place() const { return ViewData().As<Position>(); }
    void checkButtonActive();
    void OnMoveArmy(bool bIsGroupMove);
    void MoveOnPvPMap();
    void QuickDispatchEvnt(const Value& param);
    void QuickDispatch(const Ptr<ArmyInfo>& fleet, const List<int>& route, int type);
    void comfirmToMovePVP();
    /// Sends a fleet of the PvP map to the place; false, with a message, when no route leads there.
    bool SendOnPvPMap(const Ptr<ArmyInfo>& fleet, const Ptr<Position>& refer, const List<int>& route, int type);
    bool HasRouteOnPvPMap(const Ptr<ArmyInfo>& fleet, const List<int>& route) const;
    void OnTeleport();
    void comfirmToJunm();
    void StartPlacingStation();
    /// Whether the alliance holding the place is neither none, nor the fight zone's, nor the player's.
    bool HeldByOtherAlliance() const;
    bool IsContested(const Ptr<MapSysInfo>& info) const;

    Ref<Button> m_MoveButton;
    Ref<Button> m_GroupMoveButton;
    Ref<Button> m_BuildButton;
    Ref<Button> m_TeleportButton;
    Ref<Button> m_PosButton;
    Ref<TText> m_MoveBtnText;
    Ref<Node> rectt;
    List<Ref<Node>> posList;
    Ptr<MapSysInfo> m_TargetMapSysInfo;
    int m_TargetUnionID = 0;
    List<int> QuickPath;
};

} // namespace zen
