#pragma once

#include "core/TEventDispatcher.h"

#include <array>

namespace zen {

class DesignPowerPartGroupVO;
class DesignSpecialPartVO;
class DesignWeaponGroupVO;
class ShipDesignVO;

/// What the ship design views share: the chosen design, the part last tapped, what is being dragged, and notices of
/// a new default plan and a tapped plan. Each setter stores its value and raises its event at once, even for the
/// value already held; the listeners have run when it returns. It lasts for the whole run.
class ShipDesignSession : public TEventDispatcher<ShipDesignSession> {
public:
    /// The group or part that was tapped: a DesignWeaponGroupVO, DesignPowerPartGroupVO or DesignSpecialPartVO.
    static constexpr Event<Value> CLICK_SHIP_PART_VO = "CLICK_SHIP_PART_VO";
    static constexpr Event<Value> CLICK_SHIP_WPS_PART_VO = "CLICK_SHIP_PART_VO";
    static constexpr Event<Ptr<ShipDesignVO>> SET_CURRENT_DESIGN = "SET_CURRENT_DESIGN";
    /// A group or part is being dragged; the session holds which.
    static constexpr Event<> VO_IS_DRAGGING = "VO_IS_DRAGGING";
    /// The inst_id of the new default plan.
    static constexpr Event<int> SET_DEFAULT_DESIGN = "SET_DEFAULT_DESIGN";
    /// The inst_id of the tapped plan.
    static constexpr Event<int> CLICK_PAPERRENDER_EVENT = "CLICK_PAPERRENDER_EVENT";
    static constexpr Event<> CHECK_SUIT = "CHECK_SUIT";
    /// x, y and z.
    static constexpr Event<List<float>> DESIGN_DRAG_END = "DESIGN_DRAG_END";
    static constexpr Event<int> CHANGE_WEAPON_OR_POWER = "CHANGE_WEAPON_OR_POWER";

    using Position = std::array<float, 3>;

    const Ptr<DesignWeaponGroupVO>& selectedWeaponGroupVO() const { return m_selectedWeaponGroupVO; }
    void SetselectedWeaponGroupVO(const Ptr<DesignWeaponGroupVO>& value);
    const Ptr<DesignPowerPartGroupVO>& selectedPowerPartGroupVO() const { return m_selectedPowerPartGroupVO; }
    void SetselectedPowerPartGroupVO(const Ptr<DesignPowerPartGroupVO>& value);
    const Ptr<DesignSpecialPartVO>& selectedSpecialPartVO() const { return m_selectedSpecialPartVO; }
    void SetselectedSpecialPartVO(const Ptr<DesignSpecialPartVO>& value);
    const Ptr<ShipDesignVO>& currentShipDesignVO() const { return m_currentShipDesignVO; }
    void SetcurrentShipDesignVO(const Ptr<ShipDesignVO>& value);
    const Ptr<DesignWeaponGroupVO>& draggingdwgVO() const { return m_draggingdwgVO; }
    void SetdraggingdwgVO(const Ptr<DesignWeaponGroupVO>& value);
    const Ptr<DesignPowerPartGroupVO>& draggingdppgVO() const { return m_draggingdppgVO; }
    void SetdraggingdppgVO(const Ptr<DesignPowerPartGroupVO>& value);
    const Ptr<DesignSpecialPartVO>& draggingdspVO() const { return m_draggingdspVO; }
    void SetdraggingdspVO(const Ptr<DesignSpecialPartVO>& value);
    const Position& upSlotPosition() const { return m_upSlotPosition; }
    void SetupSlotPosition(const Position& value);
    int WeaponOrPower() const { return m_WeaponOrPower; }
    void SetWeaponOrPower(int value);
    int NewDefault() const { return m_NewDefault; }
    void SetNewDefault(int value);
    int OnClickPaperInstID() const { return m_OnClickPaperInstID; }
    void SetOnClickPaperInstID(int value);
    /// Keeps nothing: it only raises CHECK_SUIT.
    void SetCheckSuit(int value);

    /// What a drag started with; the slot that takes the drop reads and clears it. They raise nothing.
    Ptr<DesignWeaponGroupVO> dragdwgVO;
    Ptr<DesignPowerPartGroupVO> dragdppgVO;
    Ptr<DesignSpecialPartVO> dragdspVO;

private:
    Ptr<DesignWeaponGroupVO> m_selectedWeaponGroupVO;
    Ptr<DesignPowerPartGroupVO> m_selectedPowerPartGroupVO;
    Ptr<DesignSpecialPartVO> m_selectedSpecialPartVO;
    Ptr<ShipDesignVO> m_currentShipDesignVO;
    Ptr<DesignWeaponGroupVO> m_draggingdwgVO;
    Ptr<DesignPowerPartGroupVO> m_draggingdppgVO;
    Ptr<DesignSpecialPartVO> m_draggingdspVO;
    Position m_upSlotPosition{};
    int m_WeaponOrPower = 0;
    int m_NewDefault = 0;
    int m_OnClickPaperInstID = 0;
};

} // namespace zen
