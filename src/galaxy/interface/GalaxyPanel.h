#pragma once

#include "core/ResourceEnum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class Button;
class Image;
class TEvent;
struct ArmyInfo;
class TProgressBar;
class TText;
struct UnionSimpleInfo;

/// The galaxy's heads-up panel: who owns the galaxy on screen, the jump power against its maximum with the jump's
/// cool-down, the radar scan of the galaxy with its recharge, the way onto the PvP map and the way home.
class GalaxyPanel : public Component {
public:
    static void Describe(Type<GalaxyPanel>& type);

    void OnUnionClick();
    void OnInvestigateCurrentGalaxy();
    void SendArmyToPVPMap();
    void OnGoHomeClick();

    /// The owner of the galaxy on screen: 0 for nobody.
    int UnionID() const { return m_nUnionID; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { _disabled = false; }
    void OnDisable() override { _disabled = true; }

    void OnResourceChange(ResourceEnum changed);
    void OnRspTELPORT() { setFixedCountdown(); }
    void OnStarCloudChange();
    /// The fleet that joined or left the map; empty to look it up.
    void OnArmyChange(const Ptr<ArmyInfo>& changed);
    void OnGetUnionSimpleInfo(const Ptr<UnionSimpleInfo>& info);
    void SetProgressMax();
    void SetProgress();
    void setFixedCountdown();
    void setRadarCountdown();
    void CDOver();
    Task updateProgress();
    Task updateRadarCDProgress();
    void ShowOwner(const std::string& nick);

    float MAX_POWER = 0;
    float CAN_MOVE_POWER = 0;
    Ref<Node> m_pMaskImage;
    Ref<Node> m_pUnionIcon;
    Ref<TProgressBar> m_pTotalTProgressBar;
    Ref<TProgressBar> m_pTProgressBar;
    Ref<Node> m_pProgressMarker;
    Ref<TText> m_pProgressText;
    Ref<TText> belongText_1;
    Ref<Button> m_pSpyButton;
    Ref<TText> radarCDText;
    Ref<Node> radarCDObj;
    Ref<Node> UnradarCDObj;
    Ref<Node> m_pPvPButton;
    Color CanJumpColor = Color::White();
    Color UnCanJumpColor = Color::White();
    int m_nUnionID = 0;
    int64_t scoutPassedTime = 0;
    int64_t scoutRecoveredNum = 0;
    int64_t recoveredNumTime = 0;
    int64_t CDPassedTime = 0;
    TaskHandle _RadarCDcor;
    TaskHandle _JumpCDcor;
    bool _disabled = true;
};

} // namespace zen
