#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class CashButton;
class CountryBattleAwardInfo;
class Image;
class Label;
class Picture;
class Slider;
class Template;
class TEvent;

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
    void OnAward(int tier);

    List<Ptr<Picture>> statuIcons;
    Ptr<CountryBattleAwardInfo> info;
    Ref<Node> m_CanGet;
    Ref<Image> m_CantGet;
    Ref<Image> m_CanIcon;
    Ref<Image> m_CantIcon;
    Ref<Label> m_Status;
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
    Ref<Node> m_ButtonPanel;
    Ref<Node> m_MissionFree;
    Ref<Node> m_MissionCash;
    Ptr<Template> item;
    List<Ref<PersonAwardItem>> items;
    TaskHandle eventTimer;
    TaskHandle bossTimer;
};

} // namespace zen
