#pragma once

#include "core/TEventDispatcher.h"

namespace zen {

class AdvancedBuildingVO;
class ShipDesignVO;
class ShipyardBuildingVO;

/// What the shipyard window and its panels share while it is open: the shipyard, the design chosen in the list, the
/// queued ship that is selected, and whether the details are open. Every change of the choice raises ON_CHANGE_DESIGN.
/// The window makes it when it opens and disposes of it when it closes.
class ShipBuildSession : public TEventDispatcher<ShipBuildSession> {
public:
    /// No data.
    static constexpr Event<> ON_CHANGE_DESIGN = "ON_CHANGE_DESIGN";

    void SetShipyardBuilding(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO) {
        m_pAdvancedBuildingVO = pAdvancedBuildingVO;
    }
    const Ptr<AdvancedBuildingVO>& ShipyardBuilding() const { return m_pAdvancedBuildingVO; }
    /// The level row of the shipyard; none without a shipyard.
    Ptr<ShipyardBuildingVO> ShipyardVO() const;
    /// The shipyard's building instance id; 0 without one.
    int ShipyardInst() const;

    /// The chosen design while no queued ship is selected, else the selected ship's.
    Ptr<zen::ShipDesignVO> ShipDesignVO() const { return m_nQueueIndex == -1 ? m_pShipDesignVO : m_pQueueShipDesignVO; }
    bool ShowDetail() const { return m_bShowDetail; }
    void SetShowDetail(bool value) { m_bShowDetail = value; }
    bool SelectQueue() const { return m_bSelectQueue; }
    void SetSelectQueue(bool value) { m_bSelectQueue = value; }
    int QueueIndex() const { return m_nQueueIndex; }
    bool HasFreeQueue() const { return m_HasFreeQueue; }
    void SetHasFreeQueue(bool value) { m_HasFreeQueue = value; }

    /// A design of the list with -1, or the design of the queued ship at that place.
    void ChangeShipDesignVO(const Ptr<zen::ShipDesignVO>& pShipDesignVO, int nQueueIndex);
    /// Opens or closes the details; nothing before a design was chosen.
    void ChangeShipDesignVO(bool bShowDetail);

    /// Orders one ship of the chosen design; 0 when the engineering ships are at their cap and nothing was sent.
    uint32_t Construct();
    /// Takes the selected ship out of the queue.
    uint32_t Cancel();

    /// The engineering ships the player has: in the dock, and one for each fleet made of one stack of them.
    static int EngineeringShipCount();

protected:
    void OnInitialize() override;

private:
    Ptr<AdvancedBuildingVO> m_pAdvancedBuildingVO;
    Ptr<zen::ShipDesignVO> m_pShipDesignVO;
    Ptr<zen::ShipDesignVO> m_pQueueShipDesignVO;
    bool m_bShowDetail = false;
    bool m_bSelectQueue = false;
    int m_nQueueIndex = 0;
    bool m_HasFreeQueue = false;
};

} // namespace zen
