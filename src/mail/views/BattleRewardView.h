#pragma once

#include "engine/anim/Tween.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class FadeGroup;
class HeroVO;
class Image;
class Label;
class NumPanel;
class TEvent;
class Toggle;

/// The result of one captain or one fleet: after a battle, the outcome and the captain's experience filling up level
/// by level with the leadership and bonuses it brings, or for a fleet without a captain the way to recruit one; the
/// same for experience from an exploration or from items. At most one is open; a new result reuses it.
class BattleRewardView : public BaseCanvas {
public:
    static void Describe(Type<BattleRewardView>& type);
    static constexpr char kTemplate[] = "ui/battleReward/BattleRewardView";

    static constexpr int CONST_FIGHT = 1;
    static constexpr int CONST_PROP = 2;
    static constexpr int CONST_EXPLORE = 3;
    /// How long each counter and bar fill takes, and how long the first waits.
    static constexpr float kFillSeconds = 1.0f;

    static Ref<BattleRewardView> View() { return g_View; }

    static Ref<BattleRewardView> Creat();
    /// The next battle result in the queue.
    static Ref<BattleRewardView> Creat(int comefrom);
    /// The battle result of that fight area.
    static Ref<BattleRewardView> Creat(int comefrom, int64_t fight_Id);
    /// An exploration's result.
    static Ref<BattleRewardView> Creat(int comefrom, const Value& obj);
    /// Experience that items gave.
    static Ref<BattleRewardView> Creat(int comefrom, const Ptr<HeroVO>& obj, int curExp, int addExp);

    void GetExpBtnClickEvent();
    void OnGoToDrawCardView();
    void OnExpToggleChange(bool bIsOn);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static Ref<BattleRewardView> ShowFleet(int comefrom, const Ptr<CmdNoticeHeroResult>& notice);
    void Layout();
    void ShowPanels();
    void ShowBattleResult();
    void ShowHeroDetails();
    void ShowFleetDetails();
    void RunExpBar(int rank, int exp, int add);
    void Count(const Ref<Label>& label, float to, int decimals, std::string_view suffix);
    void Effect(std::string_view path, const Ref<Node>& root);

    static inline Ref<BattleRewardView> g_View;

    int Comefrom = CONST_FIGHT;
    Ptr<CmdNoticeHeroResult> m_HeroResultt;
    Ptr<ArmyInfo> armyinfo;
    Ptr<HeroEndResult> m_HeroEndResult;
    Ptr<HeroVO> m_HeroVO;
    bool isHaveHero = true;
    int CurExp = 0;
    int AddExp = 0;
    float Delay = kFillSeconds;
    Tween m_LevelUp;

    Ref<Image> HeroIcon;
    Ref<Node> ShipIcon;
    Ref<Node> WinOrFail;
    Ref<Label> winOrFailText;
    Ref<Label> EndTime;
    Ref<Node> haveHeroPanle;
    Ref<Label> CurLv;
    Ref<Label> NextLv;
    Ref<Image> ExpSlider;
    Ref<Label> ExpValue;
    Ref<Label> AddExpValue;
    Ref<Label> Leadersihp;
    Ref<Label> CurLeadersihp;
    Ref<Label> AddLeadersihp;
    Ref<Label> FleetDamage;
    Ref<Label> CurFleetDamage;
    Ref<Label> AddFleetDamage;
    Ref<Label> DamageReduction;
    Ref<Label> CurDamageReduction;
    Ref<Label> AddDamageReduction;
    Ref<Node> ExpBtn;
    Ref<Label> NameText;
    Ref<Label> QualityText;
    Ref<Node> noHeroPanle;
    Ref<Label> fleetName;
    Ref<Label> leadershipNum;
    Ref<Node> getHeroBtn;
    Ref<Toggle> IsShowToggle;
    Ref<Node> closeBtn;
    Ref<Node> BackBtn;
    Ref<Node> FightLine;
    Ref<Node> PropLine;
    Ref<Node> Effect_WinRoot;
    Ref<Node> Effect_FailRoot;
    Ref<Node> Effect_UpgradeBeamRoot;
    Ref<Node> Effect_BloodRoot;
};

/// The count of battle results waiting to be seen; a tap shows the next. It starts the result queue.
class BattleRewardPanel : public Component {
public:
    static void Describe(Type<BattleRewardPanel>& type);

    void OpenBattleRewardView();
    void UpdateShowNum();

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<FadeGroup> m_CanvasGroup;
    Ref<NumPanel> m_NumPanel;
};

} // namespace zen
