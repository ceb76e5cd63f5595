#pragma once

#include "engine/math/Color.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AwardVO;
class Button;
class CBPersonalRankInfo;
class CountryBattleAwardInfo;
class Picture;
class RankEventClickAlertPanel;
class RankEventMoveView;
class RankEventTabPanel;
class SimpleVList;

/// The rank event: a main page with the player's points, the point tiers and a preview of the rank tiers, and a
/// ranking page. It loads the ranking and the listed players' summaries when it starts and on every points notice,
/// and keeps them for its pages, which reach the one open view through View(). It closes at once when it is shown
/// while the rank event is not open.
class RankEventView : public BaseCanvas {
public:
    static void Describe(Type<RankEventView>& type);

    /// The open one, or a new one.
    static Ref<RankEventView> Create();
    static const Ref<RankEventView>& View() { return m_View; }

    const List<Ptr<CBPersonalRankInfo>>& RankList() const { return rankList; }
    const Ptr<CBPersonalRankInfo>& MyRankInfo() const { return myRankInfo; }
    /// The ranking and summaries have come at least once.
    bool isLoad() const { return m_isLoad; }
    bool isShowMain() const { return m_isShowMain; }
    const List<Color>& rankColors() const { return m_rankColors; }
    const List<Ptr<Picture>>& rankIcons() const { return m_rankIcons; }
    /// The colour of an award's rarity, from 1.
    Color RarityColor(int rarity) const;

    void OnBtnClick(bool isMain);
    /// The rank award view at that tier.
    void ShowInfoPanel(const Ptr<CountryBattleAwardInfo>& info);
    void ShowAlert(const Ptr<AwardVO>& vo);
    void HideAlert();
    /// The carousel shows the awards of that tier.
    void OnAwardItemClick(const Ptr<CountryBattleAwardInfo>& award, bool isRankList);
    void CloseView();
    void LoadBg() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RefreshRanking();
    void OnRankingList(const Ptr<CmdRspRankInfo>& reply);
    void OnRankingRefused();
    void OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex);
    void OnUserSimpleInfoFail(int nResult, uint32_t uTransDex);
    void StopWaitingForSummaries();
    void FinishLoad();
    void OnStartInit(bool isMain);
    Task ShowPageWhenLoaded();

    static inline Ref<RankEventView> m_View;

    Ref<RankEventClickAlertPanel> clickAlerView;
    Ref<Button> rankBtn;
    Ref<Button> mainBtn;
    Ref<Node> mainPanel;
    Ref<Node> rankPanel;
    Ref<Node> loadingPanel;
    Ref<SimpleVList> awardList;
    Ref<RankEventTabPanel> tabPanel;
    Ref<RankEventMoveView> moveView;
    List<Ptr<CBPersonalRankInfo>> rankList;
    Ptr<CBPersonalRankInfo> myRankInfo;
    uint32_t m_uTransDex = 0;
    bool m_isShowMain = true;
    bool m_isLoad = false;
    bool m_WaitingForSummaries = false;
    TaskHandle m_PageTask;
    List<Color> m_rankColors;
    List<Ptr<Picture>> m_rankIcons;
};

} // namespace zen
