#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class CashButton;
class HeroVO;
class ItemVO;
class SimpleTab;
class SimpleVList;
class TText;

/// The academy: the captains the player owns against the limit, and the candidates of the present draw with the
/// countdown to the next free one. It keeps nothing of its own and redraws from the captain service's events.
class DrawCardView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/drawcard/DrawCardView";
    /// Used, when held, in place of paying for a draw.
    static constexpr int COSTITEMID = 72;
    static constexpr int kManageTab = 0;
    static constexpr int kRecruitTab = 1;
    /// Its entry of the help table.
    static constexpr int kHelpID = 18;

    static void Describe(Type<DrawCardView>& type);

    static Ref<DrawCardView> create();
    /// The academy that is open, if any.
    static const Ref<DrawCardView>& View() { return _view; }

    /// The building is not needed.
    void initView(int tab, const Ptr<AdvancedBuildingVO>& pBuilding, const Ref<Node>& pPreView);
    /// Without an academy building the recruitment tab is hidden.
    void initView(int tab, const Ref<Node>& pPreView = {});
    void OnTabChange(int tab);
    /// The tab that is shown, and showing another as a tap on it would.
    int ShownTab() const;
    void ShowTab(int tab);
    void OnTabChangeEvent(int index);
    void refreshView();
    void closeView();

    /// Whether a goes after b in the list of owned captains: the higher rarity first, then the lower instance id;
    /// while choosing a captain, the idle ones before all others.
    static bool SortHeroVO(const HeroVO& a, const HeroVO& b);
    /// Whether the station has an academy.
    static bool HasNavySchool();

    int tabIndex = kRecruitTab;
    int rcost = 0;
    int recruitRefreshCD = 86400;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnRecruitANewHero();
    void OnRefreshRecruitListEvent();
    void OnAddHeroMax();
    void UpdateCostShow();
    void SetCashBtn();
    void refreshRecruitList();
    void OnRefreshRecruitList();
    void ReSetCashButton();
    void ReSetCashButton2();
    void UpdateLimitText();
    void StartCountdown();
    void CountdownStep();

    Ref<TText> heroLimitText;
    Ref<TText> timeTitleText;
    Ref<TText> timeText;
    Ref<SimpleVList> manageSVList;
    Ref<SimpleVList> recruitSVList;
    Ref<SimpleTab> simpletab;
    Ref<CashButton> m_pRecruitCashButton;
    Ptr<ItemVO> CostItem;
    TimedCall _cor;
    bool setManageListData = false;

    static inline Ref<DrawCardView> _view;
};

} // namespace zen
