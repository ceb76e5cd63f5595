/*
 * Runs the academy window, with one tab for the captains owned and one for the candidates of the
 * present draw. Events of the captain, item and fleet services lead back to a redraw or to closing
 * the window, so a request's outcome is shown through its event and not by the method that sent
 * it. The chosen tab, the lock after a draw and the window's node are shared through
 * DrawCardSession. initView has to run before OnStart, which puts the chosen tab on the control
 * and schedules the first refresh. The owned list is filled apart from the rest, when its tab is
 * entered.
 */
#include "heroes/views/DrawCardView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "fleet/views/MotherPortSession.h"
#include "heroes/model/DrawCardService.h"
#include "hud/feedback/GameHint.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/quickbuy/CashButton.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "station/model/BuildingService.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {

namespace {

// How long the draw button stays disabled between ReSetCashButton and ReSetCashButton2.
constexpr float kTopRarityLock = 2.5f;

Ptr<DBHeroInfo> Heroes() { return LoginService::GetInstance()->Home()->hero_info; }

} // namespace

void DrawCardView::Describe(Type<DrawCardView>& type) {
    type.Field("heroLimitText", &DrawCardView::heroLimitText)
        .Field("timeTitleText", &DrawCardView::timeTitleText)
        .Field("timeText", &DrawCardView::timeText)
        .Field("manageSVList", &DrawCardView::manageSVList)
        .Field("recruitSVList", &DrawCardView::recruitSVList)
        .Field("simpletab", &DrawCardView::simpletab)
        .Field("m_pRecruitCashButton", &DrawCardView::m_pRecruitCashButton)
        .Handler("OnTabChange", &DrawCardView::OnTabChange)
        .Handler("closeView", &DrawCardView::closeView);
}

// The newest view replaces the one held in _view; OnDestroy allows for this and clears the pointer
// only if it still names the view being destroyed.
Ref<DrawCardView> DrawCardView::create() {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("academy_open");
    _view = Instantiate<DrawCardView>(kTemplate);
    return _view;
}

bool DrawCardView::HasNavySchool() {
    const int navySchool = ParamConfProxy::GetInstance()->GetParam<int>("navy_school");
    return !BuildingService::GetInstance()->GetBuildingListByType(navySchool).Empty();
}

// The tab is kept for OnStart, which selects it on the control. The session's flag is set at once,
// so it is right before the control has been touched.
void DrawCardView::initView(int tab, const Ptr<AdvancedBuildingVO>&, const Ref<Node>& pPreView) {
    tabIndex = tab;
    OnTabChange(tab);
    SetPreView(pPreView, true);
}

void DrawCardView::initView(int tab, const Ref<Node>& pPreView) {
    initView(tab, nullptr, pPreView);
    if (!HasNavySchool()) {
        if (const Ref<Node> button = GetNode()->Find("Panel/simlpeTab/recruitBtn")) button->SetActive(false);
    }
}

// The flag outlives this call in the session: OnTabChangeEvent reads it to decide on filling the
// owned list, and the captain's detail window reads it when choosing its buttons.
void DrawCardView::OnTabChange(int tab) { DrawCardSession::GetInstance()->IsManageHero = tab == kManageTab; }

int DrawCardView::ShownTab() const { return simpletab->SelectedIndex(); }

void DrawCardView::ShowTab(int tab) {
    simpletab->SetSelectedIndex(tab);
    OnTabChange(tab);
}

void DrawCardView::OnCreate() {
    BaseCanvas::OnCreate();
    rcost = ParamConfProxy::GetInstance()->GetParam<int>("captain_refresh_cost");
    simpletab->OnTabChangeEvent.Add({this, &DrawCardView::OnTabChangeEvent});
    const auto service = DrawCardService::GetInstance();
    service->Listen(DrawCardService::REFRESH_RECRUIT_LIST, {this, &DrawCardView::OnRefreshRecruitListEvent});
    service->Listen(DrawCardService::DEL_HERO, {this, &DrawCardView::refreshView});
    service->Listen(DrawCardService::RECRUIT_A_NEW_HERO, {this, &DrawCardView::OnRecruitANewHero});
    service->Listen(DrawCardService::ADD_HERO_MAX, {this, &DrawCardView::OnAddHeroMax});
    service->Listen(DrawCardService::SINGLE_HERO_CHANGE, {this, &DrawCardView::refreshView});
    MotherPortSession::GetInstance()->Listen(MotherPortSession::SEND_HERO_TO_FLEET,
                                             {this, [this] { DestroyCanvas(); }});
    ItemService::GetInstance()->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &DrawCardView::UpdateCostShow});
    // Asked after the listeners are in place, so that an ADD_HERO_MAX event that follows finds
    // OnAddHeroMax registered.
    service->Reqheromax();
    DrawCardSession::GetInstance()->DrawCardVObj = GetNode();
    if (HelpSystemManager::HasInstance()) {
        const Ref<HelpSystemManager> help = HelpSystemManager::GetInstance();
        help->OpenOtherView(kHelpID);
        if (help->IsFirstDrawCardView) help->ShowFirstDrawCardView();
    }
}

void DrawCardView::OnStart() {
    BaseCanvas::OnStart();
    if (const Ref<Node> title = GetNode()->Find("ViewTopUI/Panel/NamePanel/Name/Text"))
        title->GetComponent<TText>()->SetText(LM::GetText("com@MilitarySchool"));
    // The session can still hold the flag from an earlier window. Left set, it would make
    // refreshRecruitList ignore every tap.
    DrawCardSession::GetInstance()->ThisRecruitBatchHasOrange = false;
    CostItem = ItemConfProxy::GetInstance()->FindDataVO(COSTITEMID);
    m_pRecruitCashButton->onClick().Add({this, &DrawCardView::refreshRecruitList});
    simpletab->SetSelectedIndex(tabIndex);
    Reschedule(SHOW_VIEW_DELAY, &DrawCardView::refreshView);
}

// Stops the countdown, which writes to this view's texts, and takes back what the view left in
// shared objects: the choosing mode that SortHeroVO reads and the node published in OnCreate. The
// sessions are asked for with HasInstance first, as they may be gone by now.
void DrawCardView::OnDestroy() {
    _cor.Cancel();
    if (MotherPortSession::HasInstance()) MotherPortSession::GetInstance()->SetCRendisSend(false);
    if (DrawCardSession::HasInstance()) DrawCardSession::GetInstance()->DrawCardVObj = {};
    HelpSystemManager::Withdraw();
    if (_view == this) _view = {};
    BaseCanvas::OnDestroy();
}

void DrawCardView::closeView() { DestroyCanvas(); }

void DrawCardView::OnRecruitANewHero() {
    GameHint::Show(LM::GetText("com@RecruitSuccess"));
    // Makes OnTabChangeEvent build the owned list again, with the new captain, at the next change
    // to that tab.
    setManageListData = false;
    refreshView();
}

void DrawCardView::OnRefreshRecruitListEvent() {
    Reschedule(REFRESH_VIEW_DELAY, &DrawCardView::ReSetCashButton);
    refreshView();
}

void DrawCardView::OnAddHeroMax() { UpdateLimitText(); }

void DrawCardView::UpdateLimitText() {
    const Ptr<DBHeroInfo> heroes = Heroes();
    heroLimitText->SetText(fmt::format("{} / {}", heroes->hero_list.Count(), heroes->hero_max));
}

// Redraws the costs, the limit, the countdown and the candidates, and asks for a free draw when
// one is due. With a last draw at 1000000 and a wait of 86400, a clock of 1086400 still takes the
// countdown branch, since 86400 is not greater than 86400; 1086401 counts as due. A last draw of 0
// is due at once. The owned list is not refilled here.
void DrawCardView::refreshView() {
    UpdateCostShow();
    UpdateLimitText();
    const Ptr<DBHeroInfo> heroes = Heroes();
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    const bool academy = HasNavySchool();
    const auto service = DrawCardService::GetInstance();
    if (academy && (heroes->refreash_time == 0 || now - heroes->refreash_time > recruitRefreshCD))
        service->ReqRefreshRecruitList(0);
    if (now - heroes->refreash_time > recruitRefreshCD) {
        timeTitleText->SetLangID("com@FleetManageCanRecruit");
        timeText->GetNode()->SetActive(false);
    } else {
        timeTitleText->SetLangID("com@RefreshCountdown");
        timeText->GetNode()->SetActive(true);
        StartCountdown();
    }
    if (academy) {
        // The list is emptied first, so the candidates are set on a list without rows of the
        // previous draw.
        recruitSVList->SetDataProvider(Ptr<List<Value>>());
        recruitSVList->SetDataProvider(service->getRecruitHeroVOList());
    }
    if (const Ref<Node> none = GetNode()->Find("Panel/tabPanel/managePanel/boHeroText"))
        none->SetActive(service->getOwnHeroVOList().Empty());
}

void DrawCardView::StartCountdown() {
    // refreshView can run many times while the countdown is on; cancelling first keeps a single
    // timer.
    _cor.Cancel();
    _cor = CallEvery(0, 1, &DrawCardView::CountdownStep);
}

// Works the remaining time out from the server clock at each step, so late or skipped steps add no
// drift. With a last draw at 1000000, a wait of 86400 and a clock of 1086000, 400 remain. At 0 the
// text is still written, then the free draw is requested and the timer stops, so the request is
// not repeated each step.
void DrawCardView::CountdownStep() {
    const int32_t remaining = static_cast<int32_t>(Heroes()->refreash_time) + recruitRefreshCD -
                              LoginService::GetInstance()->ServerTimeInt32();
    timeText->SetText(TimeUtil::GetTimeString(remaining));
    if (remaining >= 1) return;
    DrawCardService::GetInstance()->ReqRefreshRecruitList(0);
    _cor.Cancel();
}

// Fills the owned list on the first visit to its tab and leaves it alone afterwards, until
// OnRecruitANewHero clears setManageListData. The index is not used; the session's flag tells
// which tab is on.
void DrawCardView::OnTabChangeEvent(int) {
    if (!DrawCardSession::GetInstance()->IsManageHero || setManageListData || !manageSVList) return;
    List<Ptr<HeroVO>> heroes = DrawCardService::GetInstance()->getOwnHeroVOList();
    heroes.Sort([](const Ptr<HeroVO>& a, const Ptr<HeroVO>& b) { return SortHeroVO(*a, *b); });
    manageSVList->SetDataProvider(Ptr<List<Value>>());
    manageSVList->SetDataProvider(heroes);
    setManageListData = true;
}

// True when a is to stand before b. While choosing, an idle captain of rank 2 precedes a busy one
// of rank 5; otherwise the rank 5 goes first. With equal ranks, id 3 precedes id 9. A captain
// compared with itself gives false, which sorting needs.
bool DrawCardView::SortHeroVO(const HeroVO& a, const HeroVO& b) {
    // Choosing a captain for a fleet puts the idle captains first.
    const bool choosing = MotherPortSession::HasInstance() && MotherPortSession::GetInstance()->CRendisSend();
    // Then the rarer first, and among equals the older; one key after the other, so no id outweighs a rarity.
    const auto idle = [&](const HeroVO& hero) { return choosing && hero.heroInfo->status == 0; };
    if (idle(a) != idle(b)) return idle(a);
    if (a.rank() != b.rank()) return a.rank() > b.rank();
    return a.instID < b.instID;
}

void DrawCardView::UpdateCostShow() { Reschedule(REFRESH_VIEW_DELAY, &DrawCardView::SetCashBtn); }

// Shows what OnRefreshRecruitList will take, by the same test: the item while any is held, else
// the price rcost. The number beside the item is the count held, so 3 held shows 3 although a draw
// uses 1. Without an item row the count is taken as 0.
void DrawCardView::SetCashBtn() {
    const int held = CostItem ? ItemService::GetInstance()->GetUserItemCountByID(COSTITEMID) : 0;
    if (held > 0) {
        m_pRecruitCashButton->SetCostItem(CostItem);
        m_pRecruitCashButton->SetCostNum(held);
        m_pRecruitCashButton->SetIsGEC(false);
    } else {
        m_pRecruitCashButton->SetValue(rcost);
        m_pRecruitCashButton->SetIsGEC(true);
    }
}

// Answers a tap on the draw button. A candidate of rank 4 or more that would be lost calls for a
// confirmation first, unless someone was already recruited from this batch; ranks up to 3 are
// replaced without asking.
void DrawCardView::refreshRecruitList() {
    const auto session = DrawCardSession::GetInstance();
    if (session->ThisRecruitBatchHasOrange) return;
    const auto service = DrawCardService::GetInstance();
    const bool rare = service->getRecruitHeroVOList().Any([](const Ptr<HeroVO>& hero) { return hero->rank() > 3; });
    if (rare && !service->getThisBatchHasRecruit()) {
        Alert::Show(LM::GetText("com@HighRankHeroRecruitAlert"), {this, &DrawCardView::OnRefreshRecruitList}, {});
        return;
    }
    OnRefreshRecruitList();
}

void DrawCardView::OnRefreshRecruitList() {
    CP::Record("DrawCardView/Panel/tabPanel/recruitPanel/refreshBtn", "", "");
    const auto button = m_pRecruitCashButton->button();
    // Counted again here because the pack may have changed while the confirmation was open. The
    // item goes first and returns, so a draw never takes both the item and the price.
    if (CostItem && ItemService::GetInstance()->GetUserItemCountByID(COSTITEMID) > 0) {
        ButtonLoading::Show(ItemService::GetInstance()->UseItem(COSTITEMID, false, 1), button);
        return;
    }
    AnalyticsManager::GetInstance()->CustomEvent("admiral_refresh", m_pRecruitCashButton->value());
    ButtonLoading::Show(DrawCardService::GetInstance()->ReqRefreshRecruitList(rcost), button);
}

// Disables the button after a draw that set the flag. Even before this delayed call arrives, the
// flag alone makes refreshRecruitList refuse a tap.
void DrawCardView::ReSetCashButton() {
    if (!DrawCardSession::GetInstance()->ThisRecruitBatchHasOrange || !m_pRecruitCashButton) return;
    m_pRecruitCashButton->button()->SetInteractable(false);
    Reschedule(kTopRarityLock, &DrawCardView::ReSetCashButton2);
}

// Frees the button and clears the flag together; with the flag left set, the enabled button would
// do nothing.
void DrawCardView::ReSetCashButton2() {
    m_pRecruitCashButton->button()->SetInteractable(true);
    DrawCardSession::GetInstance()->ThisRecruitBatchHasOrange = false;
}

} // namespace zen
