#pragma once

#include "core/TEventDispatcher.h"

namespace zen {

class HeroVO;
struct ArmyInfo;

/// What the dock screen, its rows, the fleet editor and the captain views share without knowing each other: the
/// fleet being edited, the captain and name chosen for it, and which entry of the screen is chosen. Writing an
/// announced state always raises its event, also when the value stays the same. It lives until the process ends.
class MotherPortSession : public TEventDispatcher<MotherPortSession> {
public:
    static constexpr Event<std::string> FLEET_MANAGE_CHANGE = "FLEET_MANAGE_CHANGE"; ///< the new name
    /// The captain; empty for no captain.
    static constexpr Event<Ptr<HeroVO>> SEND_HERO_TO_FLEET = "SEND_HERO_TO_FLEET";
    static constexpr Event<bool> FMD_CLICK_OVER_VIEW = "FMD_CLICK_OVER_VIEW";
    static constexpr Event<> FMD_TOP_RENDER_CHANGE = "FMD_TOP_RENDER_CHANGE";

    const std::string& currentFleetName() const { return m_currentFleetName; }
    void SetcurrentFleetName(std::string value);

    /// The captain chosen in the captain views; nothing removes the captain. It is announced only when the captain's
    /// leadership can carry the ships of the fleet being edited; otherwise the player is told, and the value stays.
    const Ptr<HeroVO>& sendHeroVO() const { return m_sendHeroVO; }
    void SetsendHeroVO(Ptr<HeroVO> value);

    const Ptr<ArmyInfo>& BeingEditFleetArmyInfo() const { return m_BeingEditFleetArmyInfo; }
    void SetBeingEditFleetArmyInfo(Ptr<ArmyInfo> value) { m_BeingEditFleetArmyInfo = std::move(value); }

    /// The captain list was opened from the fleet editor to choose a captain.
    bool CRendisSend() const { return m_CRendisSend; }
    void SetCRendisSend(bool value) { m_CRendisSend = value; }

    /// The overview of the dock or of the fleet is shown, rather than one ship stack.
    bool FMDIsOverView() const { return m_FMDIsOverView; }
    void SetFMDIsOverView(bool value);

    /// The entry chosen in the dock screen's tabs: a fleet's instance id, -100 the dock, -5 a new fleet.
    int FMDViewIndex() const { return m_FMDViewIndex; }
    void SetFMDViewIndex(int value);

protected:
    void OnInitialize() override;

private:
    std::string m_currentFleetName;
    Ptr<HeroVO> m_sendHeroVO;
    Ptr<ArmyInfo> m_BeingEditFleetArmyInfo;
    bool m_CRendisSend = false;
    bool m_FMDIsOverView = false;
    int m_FMDViewIndex = -1;
};

} // namespace zen
