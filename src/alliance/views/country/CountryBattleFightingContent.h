#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class SimpleVList;
class TEvent;

/// The fighting tab of the battle between servers: the buildings captured on each side, the defence stacks that
/// completed captures give, and the buff that the player's side holds now.
class CountryBattleFightingContent : public Component {
public:
    static void Describe(Type<CountryBattleFightingContent>& type);

    /// The defence-buff stacks that the completed captures of a list give; 0 outside the battle.
    static int GetBuffNum(const List<Ptr<CaptureBuildInfo>>& buildings);

    void UpdateUI();
    void UpdateBuff();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateSVList(const Ptr<CmdRspGetCaptureInfo>& reply);
    void ShowStacks(const Ref<Node>& tag, int nStacks);
    /// Ends the wait once both requests are over, also when the server refused one: that side keeps what it showed.
    Task EndWaitWhenAnswered(uint32_t own, uint32_t enemy);

    Ref<Label> m_LeftName, m_RightName;
    Ref<SimpleVList> m_LeftList, m_RightList;
    Ref<Node> m_LeftTips, m_RightTips;
    /// Tags with the count of stacks that the other side's completed captures give.
    Ref<Node> m_LeftStacks, m_RightStacks;
    Ref<Node> m_LoadingPanel;
    Ref<Node> m_BuffPanel;
    Ref<Image> m_BuffIcon;
    Ref<Label> m_BuffName, m_BuffDesc;
    bool IsInitL = false;
    bool IsInitR = false;
    int EnemyBaseK = 0;
    uint32_t m_OwnAsk = 0, m_EnemyAsk = 0;
    TaskHandle m_Wait;
};

/// A captured building: whose it is, who took it and whether the capture has completed. A tap goes to it.
class CountryBattleFightingRender : public ARender {
public:
    static void Describe(Type<CountryBattleFightingRender>& type);

    /// 1 while the capture runs, 2 once it has completed or the battle is over.
    static int StatusNumber(const CaptureBuildInfo& building, int nEventStatus, int64_t lNow);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Image> m_Icon;
    Ref<Label> m_BuildingName;
    Ref<Label> m_StatusText;
    bool m_Disabled = true;
};

} // namespace zen
