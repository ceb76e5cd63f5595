#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class CBPersonalRankInfo;
class Label;
class SimpleTab;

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
    void OnRankingList(const Ptr<CmdRspRankInfo>& reply);
    void OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex);
    void OnUserSimpleInfoFail(int nResult, uint32_t uTransDex);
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
