#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class Button;
class NumPanel;
class TText;
struct GalaxyPointData;
struct MapSysInfo;
struct UnionSimpleInfo;

/// What the star cloud tells of one chosen galaxy: its names and owner, eight counts of what the radar sees there,
/// and the ways to enter it, scout it, or turn the station core's galaxy skill on it. Scouting is sent from here
/// only; the button waits while the radar recharges and shows when the next charge comes.
class GalaxyPointDetailPanel : public Component {
public:
    static void Describe(Type<GalaxyPointDetailPanel>& type);

    const Ptr<GalaxyPointData>& gpd() const { return _gpd; }
    /// A galaxy redraws the panel; nothing keeps what it shows.
    void Setgpd(const Ptr<GalaxyPointData>& value);
    bool IsInRadar() const { return isInRadar; }

    void onClick();
    void scoutBtn();
    void OnSaFenBtnClick();
    void OnShowStarInfo();
    void closePanelBtn();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void refreshView();
    void SetEightData();
    void RestartCountdown();
    Task ScoutCountdown();
    void CDOver();
    void ShowScoutState(bool charging);
    void OnGetUnionSimpeinfo(const Ptr<UnionSimpleInfo>& info);
    void OnUseBuffSuccess(int core);
    void closeThis();
    void Close();
    Ptr<MapSysInfo> Record() const;
    int Index() const;
    int GalaxyK() const;

    Ptr<GalaxyPointData> _gpd;
    List<int> costList;
    bool isInRadar = false;
    TaskHandle _cor;
    int64_t scoutPassedTime = 0;
    int scoutRecoveredNum = 0;
    int64_t recoveredNumTime = 0;
    int64_t CDPassedTime = 0;
    int m_nOwner = 0;

    Ref<TText> nameText, nickText, descText, BelongText, radarCDText, SaFenCostText, SpyCostText;
    Ref<TText> ResText, MonsText, SelfText, AllyText, NeutralText, EnemyText, UBText, FightText;
    Ref<Button> SpyBtn;
    Ref<Node> SpyBtnNormal, SpyBtnCDING, SaFenBtn, m_pPanel;
    Ref<NumPanel> m_pScoutNum;
};

} // namespace zen
