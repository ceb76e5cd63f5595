#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class CashButton;
class CBPersonalRankInfo;
class CountryBattleAwardInfo;
class Label;
class Picture;
class Slider;
class SimpleTab;
class TEvent;

/// The boss rank event: the player's own boss with its hit points and deadline, the missions and locates that cost
/// premium currency, the kill milestones that unlock as the boss's hit points fall, and the kill-point ranking. At
/// most one is open; its panels reach it through View(). It closes when it is shown while the event is not open.
class BossRankEventView : public BaseCanvas {
public:
    static void Describe(Type<BossRankEventView>& type);

    /// The open one, or a new one.
    static Ref<BossRankEventView> Creat();
    static const Ref<BossRankEventView>& View() { return s_View; }

    const Ptr<CBPersonalRankInfo>& MyRankInfo() const { return myRankInfo; }
    const List<Ptr<CBPersonalRankInfo>>& RankList() const { return rankList; }
    bool isLoad() const { return m_isLoad; }
    void CloseView() { Destroy(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void LoadRanking();
    void OnRankingList(const TEvent& event);
    void OnUserSimpleInfo(const TEvent& event);
    void OnUserSimpleInfoFail();
    void ListenForSummaries(bool listen);
    void FinishLoad();
    void OnTabChange(int index);

    static inline Ref<BossRankEventView> s_View;

    Ref<Node> mainPanel;
    Ref<Node> rankPanel;
    Ref<Label> rankLb;
    Ref<Node> loadingPanel;
    Ref<SimpleTab> tab;
    bool m_isLoad = false;
    bool m_Waiting = false;
    uint32_t m_uTransDex = 0;
    Ptr<CBPersonalRankInfo> myRankInfo;
    List<Ptr<CBPersonalRankInfo>> rankList;
};

/// A kill milestone on the boss's hit point bar: its first reward, and whether it is below reach, ready or claimed.
class PersonAwardItem : public Component {
public:
    static void Describe(Type<PersonAwardItem>& type);

    /// `position` is its share along the bar; `grade` its place from 1.
    void Init(const Ptr<CountryBattleAwardInfo>& award, float position, int grade);
    void OnBtnClick();
    const Ptr<CountryBattleAwardInfo>& Info() const { return info; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshState();
    void OnAward(const TEvent& event);

    List<Ptr<Picture>> statuIcons;
    Ptr<CountryBattleAwardInfo> info;
};

/// The boss page: the event's phase and countdown, the boss's hit points and deadline, kill points, the mission or
/// locate button, and the kill milestones.
class BossRankMainPanel : public Component {
public:
    static void Describe(Type<BossRankMainPanel>& type);

    void ShowRankAward();
    void OnHelpBtnClick();
    void StopBossTimer() { bossTimer.Stop(); }
    void StopEventTiemr() { eventTimer.Stop(); }

    /// What the n-th boss mission costs: 0 while free, then the prices in turn, the last repeating.
    static int64_t MissionPrice(int getTimes, int freeTimes, const List<int64_t>& prices);
    /// What the n-th locate costs; there are no free ones.
    static int64_t LocatePrice(int checkTimes, const List<int64_t>& prices);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void RefreshState();
    void RefreshBoss();
    void RefreshButtons();
    void ShowMissionButton();
    void ShowLocateButton();
    void RefreshAwards();
    void OnMissionClick();
    void OnLocateClick();
    Task EventCountdown(int64_t end);
    Task BossCountdown(int64_t end);

    Ref<Label> eventTimeLb;
    Ref<Label> EventStatuLb;
    Ref<Label> bossTimeLb;
    Ref<Node> statuPanel;
    Ref<Label> bossHPLb;
    Ref<Label> killPointLb;
    Ref<Slider> hpSlider;
    Ref<Node> awardRoot;
    Ref<CashButton> locateBtn;
    Ref<CashButton> getMissionBtn;
    Ptr<Template> item;
    List<Ref<PersonAwardItem>> items;
    TaskHandle eventTimer;
    TaskHandle bossTimer;
};

/// The ranking page: the top of the kill-point ranking and the player's own row under it.
class BossRankRankPanel : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task FillWhenLoaded();

    Ref<class SimpleVList> rankList;
    Ref<ARender> myItemRender;
    TaskHandle m_Fill;
};

} // namespace zen
