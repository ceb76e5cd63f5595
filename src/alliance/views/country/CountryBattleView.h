#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AwardVO;
class CountryBattleAwardInfo;
class CountryBattleMainContent;
class Image;
class Label;
class Picture;
class RankEventClickAlertPanel;
class Slider;
class SimpleVList;
class TEvent;
class UnionIcon;

/// One alliance's captures in the joint ranking of the two warring servers.
class CaptureSysRankInfo : public Object {
public:
    /// From 1, over both servers.
    int Rank = 0;
    /// The server the record was reported for.
    int K = 0;
    Ptr<CaptureSysInfo> m_CaptureSysInfo;

    bool IsMyUnion() const;
};

/// The battle between two servers: its stage, both servers' captures, the alliances' ranking and the player's part.
/// At most one is open; it keeps the captured-systems records that the main and the alliance tab share.
class CountryBattleView : public BaseCanvas {
public:
    static void Describe(Type<CountryBattleView>& type);
    static constexpr char kTemplate[] = "ui/countryBattle/countryBattleView";
    static constexpr char kHelpTemplate[] = "ui/countryBattleHelpView/countryBattleHelpView";
    static constexpr int kTabs = 4;

    /// The open one, or a new one.
    static Ref<CountryBattleView> Create();
    static Ref<CountryBattleView> View() { return g_View; }

    /// Asks both servers for their captured systems again.
    void GetCaputreSys();
    void ResetUnionInfo();
    void ShowInfoPanel(const Ptr<CountryBattleAwardInfo>& info);
    void ShowAlert(const Ptr<AwardVO>& award);
    void HideAlert();
    void OnClickEventForHelp();
    void OnTabClick(int nTab);

    int MyServerCaptureNum() const { return m_MyServerCaptureNum; }
    int EnemyServerCaptureNum() const { return m_EnemyServerCaptureNum; }
    int UnionScore() const;
    /// Nothing until both servers have answered.
    const Ptr<List<Ptr<CaptureSysRankInfo>>>& AllCaptureSysInfo() const { return m_AllCaptureSysInfo; }
    const Ptr<CaptureSysRankInfo>& MyUnionInfo() const { return m_MyUnionInfo; }
    const Ref<Node>& LoadingPanel() const { return m_LoadingPanel; }
    const List<Ptr<Picture>>& RankIcons() const { return rankIcons; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateUnionRank(const Ptr<CmdRspGetCaputreSys>& reply);

    List<Ptr<CaptureSysRankInfo>> m_MyCaptureSysInfo;
    List<Ptr<CaptureSysRankInfo>> m_EnemyCaptureSysInfo;
    Ptr<List<Ptr<CaptureSysRankInfo>>> m_AllCaptureSysInfo;
    Ptr<CaptureSysRankInfo> m_MyUnionInfo;
    bool IsInitSelf = false;
    bool IsInitEnemy = false;
    int m_MyServerCaptureNum = 0;
    int m_EnemyServerCaptureNum = 0;
    Ref<Node> m_LoadingPanel;
    Ref<CountryBattleMainContent> m_CountryBattleMainContent;
    Ref<RankEventClickAlertPanel> clickAlerView;
    List<Ref<Node>> m_Contents;
    List<Ref<Node>> m_Tabs;
    List<Ptr<Picture>> rankIcons;
    List<Color> rankColors;

    static inline Ref<CountryBattleView> g_View;
};

/// The main tab: the stage and its countdown, both servers and their scores, the player's alliance and points, and
/// the alliance's truce.
class CountryBattleMainContent : public Component {
public:
    static void Describe(Type<CountryBattleMainContent>& type);

    /// The text before a stage's countdown, and when the stage ends.
    static std::pair<std::string, int64_t> Stage(const FightEventInfo& info);

    void UpdateUI();
    void UpdateScore();
    void UpdateUnionInfo();
    void UpdateAvoidWarInfo();
    void OnAvoidWarBtnClick();
    void OnServerPanelClick(const std::string& strPanel);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStatusChange();
    Task StageTimer(std::string strText, int64_t lEnd);
    Task AvoidWarTimer(int64_t lEnd);
    std::string UnionScoreText() const;

    Ref<Label> m_StateText;
    Ref<Label> m_LeftNum, m_LeftName, m_RightNum, m_RightName;
    Ref<Label> m_LeftScore, m_RightScore;
    Ref<Slider> m_ScoreBar;
    Ref<Node> m_DownPanel;
    Ref<UnionIcon> m_UnionIcon;
    Ref<Label> m_UnionScore;
    Ref<Label> m_PersonalScore;
    Ref<Label> m_UnionTag;
    Ref<Label> m_AvoidTime;
    Ref<Node> m_AvoidBtn;
    Ptr<FightEventInfo> info;
    TaskHandle m_StageTimer;
    TaskHandle m_AvoidTimer;
};

/// The alliance tab: every alliance of both servers by systems captured, and the player's own alliance pinned.
class CountryBattleUnionRankContent : public Component {
public:
    static void Describe(Type<CountryBattleUnionRankContent>& type);
    /// Shows the ranking as the view holds it now.
    void Fill();

protected:
    void OnStart() override;

private:
    Ref<SimpleVList> m_List;
    Ref<Node> m_OwnRow;
    Ref<Node> m_Tips;
};

/// An alliance of the capture ranking.
class UnionRankRender : public ARender {
public:
    static void Describe(Type<UnionRankRender>& type);

    bool IsMe = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSetData() override;

private:
    Ref<Label> m_RankText;
    Ref<Label> m_NameText;
    Ref<Label> m_ScoreText;
    Ref<Label> m_FailText;
    Ref<Image> m_BG;
    bool m_Disabled = true;
};

} // namespace zen
