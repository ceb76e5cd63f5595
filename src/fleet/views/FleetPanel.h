#pragma once

#include "engine/scene/Template.h"

namespace zen {

class FadeGroup;
class FleetArmyVO;
class HeroVO;
class Image;
class Picture;
class SimpleVList;
class Slider;
class TEvent;
class TProgressBar;
class TRadarChart;
class TText;
struct ArmyDesc;
struct ArmyInfo;
struct HeroInfo;

/// The fleet editor of the dock screen: one fleet, or a fleet still to be formed, with its captain, name, ships by
/// design and the figures of the design chosen. Every change is a request; the panel redraws only from the replies
/// and notices that follow. Without a fleet it keeps the captain and name chosen until the first ships are added,
/// which creates the fleet.
class FleetPanel : public Component {
public:
    static void Describe(Type<FleetPanel>& type);

    /// Most ship designs one fleet holds.
    static constexpr int kMaxStacks = 10;
    static constexpr float kEffectShow = 0.65f;
    static constexpr float kEffectHide = 1.95f;
    static constexpr float kHintSeconds = 5;
    static constexpr int kLeaderShipHelp = 26;

    /// The panel woken last; it may be destroyed.
    static const Ref<FleetPanel>& Instance() { return g_Instance; }

    /// Shows the fleet, or the editor of a new one for none.
    void OnSetData(const Ptr<ArmyInfo>& ai);
    /// Opens the figures and the number slider of one design row.
    void SetSingleShipData(const Ptr<FleetArmyVO>& faVO);

    const Ptr<ArmyInfo>& armyInfo() const { return _armyInfo; }
    void SetarmyInfo(const Ptr<ArmyInfo>& value);
    /// The captain; the zero captain for a fleet without one.
    Ptr<HeroVO> heroVO() const;
    void SetheroVO(const Ptr<HeroVO>& value);
    const Ptr<HeroInfo>& heroInfo() const { return _heroInfo; }
    const Ptr<FleetArmyVO>& clickedBottomFleetArmyVO() const { return _clickedBottomFleetArmyVO; }
    /// Also bounds the slider by the leadership left and the ships at hand.
    void SetclickedBottomFleetArmyVO(const Ptr<FleetArmyVO>& value);
    /// Leadership the captain has still free for this fleet; never below 0.
    int64_t leftLead() const;
    int leadCurrent() const { return m_leadCurrent; }
    bool IsRepair() const;
    bool IsChooseHero() const { return !_heroInfo || _heroInfo->hero_id == 0; }
    int GetForamtionIndex() const { return -1; }
    /// The formation guide's questions: a captain should be chosen first (the fleet has none and a free one waits);
    /// the first shown ship row that ships can still join, or -1; the row open in the number panel can take ships.
    bool IsGuideHero() const;
    int IsGuideFormation() const;
    bool IsCurrentFleetFormation() const;

    /// The design rows of a fleet, or of the shown one: the fleet's stacks beside the dock's healthy ones.
    List<Ptr<FleetArmyVO>> getFleetArmyVOList(const Ptr<ArmyInfo>& ai) const;
    static void SortFleetArmy(List<Ptr<FleetArmyVO>>& rows);
    Ptr<FleetArmyVO> GetFleetArmyVOBySoldierType(int soldierType, const Ptr<ArmyInfo>& ai) const;
    static bool NeedShowShipNum(int t, int n);
    /// The ship ids of the formation preview.
    List<int> currentBoats() const;

    // Controls.
    void OnChangeNameBtnClick();
    void OnRemoveFleetBtnClick();
    void OnChangeHeroBtnClick();
    void goToDrawCardView();
    void OnShowHeroSkillBtnClick();
    void OnOverViewBtnClick(int force);
    void OnBackBtnClick();
    void okBack();
    void comfirmToReqBack();
    void OnGoToFleetBtnClick();
    void chooseNumSliderChange(float value);
    void ChooseNumSliderBeginDrag();
    void ChooseNumSliderDraging();
    void ChooseNumSliderEndDrag();
    void chooseNumSliderChangeEnd();
    void OnHurtBackBtnClick();
    void moveWoundedToRemoveFleet();
    void OnLeaderShipHelpBtnClick();

    // Replies and notices.
    void rspFleetChange(const Ptr<CmdRspCreateFleet>& reply);
    void rspNewFleet(int fleet);
    void rspFleetDelete();
    void rspHurtBack(const Ptr<CmdRspHurtBack>& reply);
    void outArmyChange(const Ptr<ArmyInfo>& changed);
    void rspAddHeroExp(const Ptr<CmdRspAddHeroExp>& reply);
    void fleetNameChange(const std::string& name);
    void sendHeroSuccess(const Ptr<HeroVO>& hero);
    void OnOverViewClick(bool pressed);
    void rspRepairShip();

protected:
    void OnCreate() override;

private:
    void FindControls();
    void setShowData();
    void ShowLeadership(int64_t used);
    void SetMiniFleet();
    void destroyAllLittleShip();
    void loadLittleShip(const List<int>& ids);
    void SetHeroData();
    void ShowChangeHeroEffT(const Ptr<HeroVO>& hero);
    void showChangeHeroEff();
    void CloseChangeHeroEff();
    void reqChangeHero(const Ptr<HeroVO>& hero);
    void ShowLeaderShipHelp();
    void HideLeaderShipHelp();
    void FlashPower(int64_t change);
    void Send(const List<Ptr<ArmyDesc>>& stacks, int fleet, int captain);
    void RebuildChosen(const Ptr<ArmyInfo>& fleet);
    Ref<class FleetManageInDockView> Screen() const;
    int ShownInst() const;
    Ptr<ArmyInfo> OwnFleet(int inst) const;
    bool CanTakeShips(const FleetArmyVO& row) const;
    /// Recall is offered for a fleet away from home, unless its recall is on the way.
    void ShowRecall();

    static inline Ref<FleetPanel> g_Instance;
    /// The fleet whose recall was sent, and the transaction that carries it; 0 for none.
    int m_RecalledInst = 0;
    uint32_t m_RecallTransaction = 0;

    Ptr<ArmyInfo> _armyInfo;
    Ptr<HeroInfo> _heroInfo;
    Ptr<HeroVO> _heroVO;
    int m_leadCurrent = 0;
    Ptr<FleetArmyVO> _clickedBottomFleetArmyVO;
    /// The ship rows as the list shows them.
    List<Ptr<FleetArmyVO>> m_ShownRows;
    int ClickedShipZhanLiWithHero = 0;
    float ClickShipOriginalNum = 0;
    int _lastLeftNum = -1;
    int OldHeroFleetInstID = -2;
    /// A name typed for a fleet still to be formed, kept until the fleet exists.
    std::string m_NewFleetName;
    bool IsSliderDragIng = false;
    bool IsLeaderShipHelpShow = false;
    bool IsMaxValue0ShowZhanLiHelp = false;
    Vec3 BeginDragMousePosition{};

    // Set in the template.
    Color LeaderShipHelpRedColor;
    Color LeaderShipHelpYellowColor;
    Color LeaderShipHelpWhiteColor;
    Ref<Node> LeaderShipHelpObj;
    Ref<Node> LeaderShipHelpRedObj;
    Ref<Image> LeaderShipHelpIcon;
    Ref<Image> LeaderShipHelpZhanLiIcon;
    Ref<TText> ZhanLiChangeText;
    Ref<Node> ZhanLiChangeTextObj_1;
    Ref<Node> ZhanLiChangeTextObj_2;
    Vec2 ZhanLiBGRT_O_1{};
    Vec2 ZhanLiBGRT_O_2{};
    Vec2 ZhanLiBGRT_T_1{};
    Vec2 ZhanLiBGRT_T_2{};

    // Found by path.
    Ref<TText> m_NameText;
    Ref<Node> m_RemoveButton;
    Ref<TText> m_PowerText;
    Ref<Image> m_PowerFlash;
    Ref<TText> m_LeadText;
    Ref<Image> m_LeadFlash;
    Ref<SimpleVList> m_ShipList;
    Ref<Node> m_EmptyNote;
    Ref<Node> m_OverViewBG;
    Ref<Node> m_OverViewPressBG;
    Ref<Node> m_OverViewPanel;
    Ref<Node> m_HeroCard;
    Ref<Node> m_NoHero;
    Ref<Node> m_HeroEffect;
    Ref<Node> m_ShipNumPanel;
    Ref<TText> m_MineUpkeepText;
    Ref<TText> m_PowerUpkeepText;
    Ref<TText> m_HPLabel;
    Ref<TText> m_HPText;
    Ref<TProgressBar> m_HPBar;
    Ref<TProgressBar> m_ShieldBar;
    Ref<Node> m_Formation1;
    Ref<Node> m_Formation2;
    Ref<Node> m_ArmyDescPanel;
    Ref<Node> m_OutHomePanel;
    Ref<Node> m_BackButton;
    Ref<Node> m_RepairMask;
    Ref<Slider> chooseNumSlider;
    Ref<TText> descHaveText;
    Ref<TText> descLeftText;
    Ref<TText> wnumText;
    Ref<Node> m_WoundedLabel;
    Ref<Node> m_WoundedButton;
    Ref<TText> ShipLeadCostText;
    Ref<TText> ShipUpKeepText_1;
    Ref<TText> ShipUpKeepText_2;
    Ref<TText> m_DesignName;
    List<Ref<TText>> m_Figures;
    Ref<TRadarChart> radarDesc;
};

} // namespace zen
