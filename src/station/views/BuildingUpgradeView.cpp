/*
 * Runs the screen that builds or upgrades one building. An InitView overload stores the position,
 * row and instance id and sets m_Invalidate; OnStart or the next OnUpdate then calls Refresh,
 * which lists the buildable classes while no row is chosen and otherwise fills the info panel.
 * CheckCost then settles whether the row is payable or blocked, and which buttons show. An
 * instance id of 0 means a new building throughout, any other value an upgrade. A button press
 * only sends a request; the view closes in OnBuildingChange, when a change is reported for its own
 * position.
 */
#include "station/views/BuildingUpgradeView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "items/quickbuy/CashButton.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyData.h"
#include "login/LoginService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "missions/views/MissionView.h"
#include "missions/views/special/SpecialMissionView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "rules/model/CalculateCashUtil.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "station/model/BuildingService.h"
#include "station/research/tables/ResearchTypeConfProxy.h"
#include "station/research/tables/ResearchVO.h"
#include "station/research/views/ResearchView.h"
#include "station/scene/ShowBuildingModelUtil.h"
#include "station/scene/StationManager.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/views/BuildingAwardPanel.h"
#include "station/views/BuildingIncrementPanel.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingSelectSession.h"
#include "tutorial/help/HelpSystemManager.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/scripts/StationTutos.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// Indexed by cost cell, so the order has to match m_CostCells and, shifted by one,
// ResourceUtil::GetResourceEnum. Index 1 is the mineral text here and resource 2 there.
constexpr std::string_view kShort[] = {"com@EnergyNotEnough", "com@MineralNotEnough", "com@CrystalNotEnough",
                                       "com@AlloyNotEnough"};

/// Names joined with ",".
template <class Rows>
std::string Names(const Rows& rows) {
    // The comma goes in front of a name once something has been collected, so there is none at the
    // end: rows "A" and "B" give "A,B", and no rows give an empty string.
    std::string names;
    for (const auto& row : rows) names += (names.empty() ? "" : ",") + row->Name;
    return names;
}

// Serves both as the highest ring that GoToBuilding searches and as the level that a research
// tab's UnlockLevel is compared with.
int StationLevel() { return LoginService::GetInstance()->BaseInfo()->level; }

} // namespace

// Fields and handlers are registered under string names. OnHide is reached through its name here;
// no other method in this class calls it.
void BuildingUpgradeView::Describe(Type<BuildingUpgradeView>& type) {
    type.Field("m_TitleText", &BuildingUpgradeView::m_TitleText)
        .Field("m_ListPanel", &BuildingUpgradeView::m_ListPanel)
        .Field("m_SimpleVList", &BuildingUpgradeView::m_SimpleVList)
        .Field("m_InfoPanel", &BuildingUpgradeView::m_InfoPanel)
        .Field("m_DescText", &BuildingUpgradeView::m_DescText)
        .Field("m_NameText", &BuildingUpgradeView::m_NameText)
        .Field("m_BuildingAwardPanel", &BuildingUpgradeView::m_BuildingAwardPanel)
        .Field("m_BuildingIncrementPanel", &BuildingUpgradeView::m_BuildingIncrementPanel)
        .Field("m_CostPanel", &BuildingUpgradeView::m_CostPanel)
        .Field("m_CostCells", &BuildingUpgradeView::m_CostCells)
        .Field("m_AlertText", &BuildingUpgradeView::m_AlertText)
        .Field("m_GotoButton", &BuildingUpgradeView::m_GotoButton)
        .Field("m_InstantlyButton", &BuildingUpgradeView::m_InstantlyButton)
        .Field("m_InstantlyCashButton", &BuildingUpgradeView::m_InstantlyCashButton)
        .Field("m_BuildButton", &BuildingUpgradeView::m_BuildButton)
        .Field("m_BuildLabelText", &BuildingUpgradeView::m_BuildLabelText)
        .Field("m_BuildTimeText", &BuildingUpgradeView::m_BuildTimeText)
        .Field("m_GetButton", &BuildingUpgradeView::m_GetButton)
        .Handler("OnBuildBtnClick", &BuildingUpgradeView::OnBuildBtnClick)
        .Handler("OnInstantlyBtnClick", &BuildingUpgradeView::OnInstantlyBtnClick)
        .Handler("OnGetBtnClick", &BuildingUpgradeView::OnGetBtnClick)
        .Handler("OnGotoBtnClick", &BuildingUpgradeView::OnGotoBtnClick)
        .Handler("OnHide", &BuildingUpgradeView::OnHide);
}

Ref<BuildingUpgradeView> BuildingUpgradeView::Create() { return Instantiate<BuildingUpgradeView>(kTemplate); }

// The position and instance id come from the standing building, but the row is its next level, so
// description, cost and gains all describe the state after the upgrade.
void BuildingUpgradeView::InitView(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO, const Ref<Node>& pPreView) {
    SetPreView(pPreView, true);
    const auto& record = pAdvancedBuildingVO->BuildingBaseInfo;
    m_Position = record->pos;
    m_BuildingVO = pAdvancedBuildingVO->NextBuildingVO();
    m_BuildingInstID = record->inst;
    SetMode("com@Upgrade", false);
}

void BuildingUpgradeView::InitView(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO, const Callback<>& hCloseCallback,
                                   const Ref<Node>& pPreView) {
    InitView(pAdvancedBuildingVO, pPreView);
    m_CloseCallback = hCloseCallback;
}

// The null row is what sends Refresh to the list. m_BuildType and m_CloseCallback are left as they
// are, so when OnBuildingChange comes back through here, the leading class and the callback
// survive.
void BuildingUpgradeView::InitView(int nPosition, const Ref<Node>& pPreView) {
    SetPreView(pPreView, true);
    m_Position = nPosition;
    m_BuildingInstID = 0;
    m_BuildingVO = nullptr;
    SetMode("com@Construction", true);
}

// Setting m_BuildType after the inner call is early enough, because SetMode only marks the view
// and the list is built later, in OnStart or OnUpdate.
void BuildingUpgradeView::InitView(int nPosition, int nBuildType, const Callback<>& hCloseCallback,
                                   const Ref<Node>& pPreView) {
    InitView(nPosition, pPreView);
    m_BuildType = nBuildType;
    m_CloseCallback = hCloseCallback;
}

// With the row given, Refresh goes straight to the info panel. The instance id of 0 still makes
// CheckCost use the total cost and Send ask for a new building.
void BuildingUpgradeView::InitView(int nPosition, const Ptr<zen::BuildingVO>& pBuildingVO, const Ref<Node>& pPreView) {
    SetPreView(pPreView, true);
    m_Position = nPosition;
    m_BuildingInstID = 0;
    m_BuildingVO = pBuildingVO;
    SetMode("com@Construction", false);
}

// Writes to the bound text and panel fields, so the view must have been created from its template
// first. Nothing is drawn from the row here; the flag leaves that to Refresh.
void BuildingUpgradeView::SetMode(const std::string& key, bool showList) {
    m_Invalidate = true;
    m_TitleText->SetLangID(key);
    m_BuildLabelText->SetLangID(key);
    m_ListPanel->SetActive(showList);
    m_InfoPanel->GetNode()->SetActive(!showList);
}

void BuildingUpgradeView::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = this;
    m_SimpleVList->onSelectRenderHandler = {this, &BuildingUpgradeView::OnChoose};
    m_InstantlyCashButton->onClick().Add({this, &BuildingUpgradeView::OnInstantlyBtnClick});
    // May find nothing, in which case FinishTutorial skips the step flag and still finishes the
    // lesson.
    m_Tuto2Object = Scene::Find("Tuto2");
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE,
                                        {this, &BuildingUpgradeView::OnResourceChange});
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &BuildingUpgradeView::OnBuildingChange});
    // Played only on top of the main building view, under the same condition as the closing sound
    // in OnDestroy.
    if (BuildingMainView::HasInstance()) SoundManager::PlaySound(&SoundSlots::m_UiOpenSound);
    IdletutoBtn::ValidOperation();
}

void BuildingUpgradeView::OnStart() {
    BaseCanvas::OnStart();
    // In list mode there is no row yet, so no help topic is opened for a building type.
    if (m_BuildingVO && HelpSystemManager::HasInstance()) {
        HelpSystemManager::GetInstance()->OpenBuildingDetailView(m_BuildingVO->Type);
    }
    // Without the main building view the model display has to be shown here. OnHide hides it again
    // under the matching condition.
    if (!BuildingMainView::HasInstance() && ShowBuildingModelUtil::HasInstance())
        ShowBuildingModelUtil::GetInstance()->Show();
    // Draws at once instead of waiting for OnUpdate. Refresh clears the flag that InitView set, so
    // the next update does not repeat the work.
    Refresh();
}

// Several changes between two updates collapse into one Refresh, since each of them only sets the
// flag.
void BuildingUpgradeView::OnUpdate() {
    if (!m_Invalidate) return;
    m_Invalidate = false;
    Refresh();
}

void BuildingUpgradeView::Refresh() {
    m_Invalidate = false;
    if (!m_BuildingVO) return RefreshList();
    if (ShowBuildingModelUtil::HasInstance()) ShowBuildingModelUtil::GetInstance()->ShowBuilding(m_BuildingVO, false);
    // The fade runs only when the panel was inactive, as at the first choice from the list.
    // Choosing another row afterwards swaps the content in place without flickering.
    if (!m_InfoPanel->GetNode()->ActiveSelf()) {
        m_InfoPanel->GetNode()->SetActive(true);
        m_InfoPanel->SetAlpha(0);
        Tween::Fade(m_InfoPanel, 1, 0.2f);
    }
    m_DescText->SetText(m_BuildingVO->Desc);
    m_DescText->DoText();
    m_NameText->SetText(m_BuildingVO->Name);
    m_BuildingIncrementPanel->SetData(m_BuildingVO);
    m_BuildingAwardPanel->SetData(m_BuildingVO);
    CheckCost();
}

// Walks the configured types in order and drops those with no row for this position, those with a
// cap below 1 and those already at their cap. With a cap of 2, one standing building keeps the
// type in the list and two remove it.
List<BuildingUpgradeView::Choice> BuildingUpgradeView::ConstructionList(int nPosition, int nBuildType) {
    const auto buildings = BuildingService::GetInstance();
    List<Choice> choices;
    int ready = 0;
    for (const int type : ParamConfProxy::GetInstance()->GetListParam<int>("lv1_build")) {
        const Ptr<zen::BuildingVO> row = BuildingConfProxy::GetInstance()->GetDataVOByID(nPosition, type);
        if (!row) continue;
        const int cap = buildings->GetTotalBuildingCount(row);
        if (cap < 1 || buildings->GetBuildingListByType(row->Type).Count() >= cap) continue;
        // Only missing buildings count here. A class that lacks research or a mission is still
        // listed as ready, and CheckCost reports it as blocked once it is chosen.
        const bool isReady = row->FillPreBuilding().Empty();
        // Every row goes in at the border between the two groups. Ready rows therefore keep the
        // configured order, while the others end up reversed: A (not ready), B (ready), C (not
        // ready), D (ready) gives B, D, C, A.
        choices.Insert(ready, {row, isReady});
        if (isReady) ++ready;
    }
    // The requested type moves to the top even when it is not ready, and the remaining rows keep
    // their order. If the type was dropped above, the order does not change.
    if (nBuildType != -1) {
        const auto leads = [&](const Choice& choice) { return choice.row->Type == nBuildType; };
        List<Choice> sorted = choices.Where(leads);
        for (const Choice& choice : choices) {
            if (!leads(choice)) sorted.Add(choice);
        }
        return sorted;
    }
    return choices;
}

// Each entry is a pair of row and name colour. BuildingUpgradeRender::RefreshView accepts exactly
// two values, and OnChoose reads the row from index 0, so all three must change together.
void BuildingUpgradeView::RefreshList() {
    List<Value> entries;
    for (const Choice& choice : ConstructionList(m_Position, m_BuildType)) {
        entries.Add(List<Value>{choice.row, choice.isReady ? FontColor::WHITE : FontColor::RED});
    }
    m_SimpleVList->SetDataProvider(entries);
    // SelectFirst works on the row objects of the list, not on the data, so it runs after a short
    // delay and not in the same call that sets the data.
    CallLater(0.085f, &BuildingUpgradeView::SelectFirst);
}

void BuildingUpgradeView::SelectFirst() {
    // The list is empty when nothing more can be built at this position. No row is selected then.
    const List<Ref<ARender>> rows = m_SimpleVList->Rows();
    if (!rows.Empty()) m_SimpleVList->refreshSelectedRender(rows[0]->GetNode());
}

// A null node, a node without a render and a render without data are all ignored, which keeps the
// previous choice. A valid one only replaces the row and sets the flag; the panel follows in
// OnUpdate.
void BuildingUpgradeView::OnChoose(const Ref<Node>& pRow) {
    const Ref<ARender> render = pRow ? pRow->GetComponent<ARender>() : nullptr;
    if (!render) return;
    const Ptr<List<Value>> entry = render->data().As<List<Value>>();
    if (!entry || entry->Empty()) return;
    m_BuildingVO = (*entry)[0].As<zen::BuildingVO>();
    m_Invalidate = true;
}

// Reruns on a resource change, after an answered request and from Refresh. It recomputes
// everything from the current state, so it can be called at any time, including before a row is
// chosen.
void BuildingUpgradeView::CheckCost() {
    if (!m_BuildingVO) return;
    // ShowReady writes this only when something is short, so without the reset an old shortage
    // would keep the get button in place of the build button.
    m_NeedResource = 0;
    m_AlertText->SetText("");
    const bool isUpgrade = m_BuildingInstID != 0;
    // An upgrade adds no building, so it counts as one remaining and never runs into the limit on
    // numbers.
    const int remaining = isUpgrade ? 1 : BuildingService::GetInstance()->GetBuildingRemainCount(m_BuildingVO->Type);
    const bool isBlocked = !m_BuildingVO->FillPreBuilding().Empty() || !m_BuildingVO->FillPreResearch().Empty() ||
                           !m_BuildingVO->FillPreMission().Empty();
    if (isBlocked || remaining < 1) return ShowBlocked(remaining);
    // The two times passed on differ: the Gain value is only displayed, while the plain field sets
    // the cash price. A new building uses the Total variants of cost and time.
    if (isUpgrade) {
        ShowReady(m_BuildingVO->GainResourceCost(), m_BuildingVO->GainCostTime(), m_BuildingVO->CostTime);
    } else {
        ShowReady(m_BuildingVO->GainTotalResourceCost(), m_BuildingVO->GainTotalCostTime(),
                  m_BuildingVO->TotalCostTime);
    }
}

// Expects a row that CheckCost found unblocked. Example: a cost of 300 energy and 120 mineral
// against holdings of 400 and 100 leaves the first cell white and turns the second red, sets
// m_NeedResource to 2 and takes the mineral text as the message.
void BuildingUpgradeView::ShowReady(const List<int64_t>& cost, int64_t shownTime, int64_t pricedTime) {
    m_CostPanel->SetActive(true);
    // The price covers the whole cost and not just what is short, so holding the resources does
    // not make the instant build cheaper.
    m_InstantlyPrice = CalculateCashUtil::GetCashByTime(pricedTime) + CalculateCashUtil::GetCashByResource(cost);
    m_InstantlyButton->GetNode()->SetActive(true);
    m_InstantlyCashButton->SetValue(m_InstantlyPrice);
    m_GotoButton->GetNode()->SetActive(false);

    std::string message;
    for (int index = 0; index < m_CostCells.Count(); ++index) {
        const Ref<Node>& cell = m_CostCells[index];
        // A cost list may be shorter than the cells. A cell without a positive amount is hidden.
        const int64_t amount = cost.GetOr(index);
        cell->SetActive(amount > 0);
        if (amount <= 0) continue;
        const auto text = cell->Find("Text")->GetComponent<TText>();
        text->SetText(ResourceUtil::GetShortFormated(amount));
        const bool isShort = amount > ResourceUtil::GetValue(ResourceUtil::GetResourceEnum(index + 1));
        const FontColor color = isShort ? FontColor::RED : FontColor::WHITE;
        text->SetFontColor(color);
        const auto icon = cell->Find("Icon")->GetComponent<Image>();
        if (m_CostIconColors.Count() <= index) m_CostIconColors.Add(icon->GetColor());
        icon->SetColor(isShort ? FontColorExtensionMethods::GetColor(color) : m_CostIconColors[index]);
        if (!isShort) continue;
        m_NeedResource = index + 1;
        if (message.empty()) message = LM::GetText(kShort[index]);
    }
    const auto buildings = BuildingService::GetInstance();
    // The station core has a progress slot of its own, so a running ordinary building does not
    // hold it up, nor the other way round.
    const bool isCore = m_BuildingVO->IsClass("space_station");
    const Ptr<ProgressInfo> queue = isCore ? buildings->StationProgressInfo() : buildings->BuildingProgressInfo();
    // A shortage takes precedence over a busy queue, because the message is already filled by
    // then.
    if (queue && message.empty()) message = LM::GetText("Building@BuildingQueueFull");

    // Three outcomes follow. With no message the build button is enabled; with a busy queue it
    // stays visible but disabled; with a shortage the get button takes its place.
    m_GetButton->GetNode()->SetActive(!message.empty() && m_NeedResource != 0);
    m_BuildButton->GetNode()->SetActive(message.empty() || m_NeedResource == 0);
    m_BuildButton->SetInteractable(message.empty());
    m_BuildTimeText->SetText(TimeUtil::GetTimeString(shownTime));
    m_AlertText->GetNode()->SetActive(!message.empty());
    m_AlertText->SetText(message);
    // SwitchTo can change the instance id without going through SetMode, so the label is set again
    // from the id.
    m_BuildLabelText->SetLangID(m_BuildingInstID != 0 ? "com@Upgrade" : "com@Construction");
}

// Hides the cost and both ways to build, and leaves the goto button as the way on.
void BuildingUpgradeView::ShowBlocked(int remaining) {
    m_CostPanel->SetActive(false);
    m_InstantlyButton->GetNode()->SetActive(false);
    m_InstantlyCashButton->SetPriceText("N/A");
    m_InstantlyCashButton->SetDiscountActive(false);
    m_GotoButton->GetNode()->SetActive(true);
    m_GetButton->GetNode()->SetActive(false);
    m_BuildButton->GetNode()->SetActive(false);
    // The limit on numbers is reported first, even when requirements are missing too.
    if (remaining < 1) {
        m_AlertText->GetNode()->SetActive(true);
        m_AlertText->SetText(LM::GetText("com@NoBuildNumber"));
        return;
    }
    std::string message;
    // Buildings come before research and research before missions, the same order as in
    // OnGotoBtnClick, so the button leads to what the message names. The last branch needs no
    // test: with a building remaining, CheckCost comes here only if one of the three lists has an
    // entry.
    if (const auto missing = m_BuildingVO->FillPreBuilding(); !missing.Empty()) {
        message = LM::GetText("com@NeedBuilding", Names(missing));
    } else if (const auto research = m_BuildingVO->FillPreResearch(); !research.Empty()) {
        message = LM::GetText("com@NeedResearch", Names(research));
    } else {
        message = LM::GetText("com@NeedMission", Names(m_BuildingVO->FillPreMission()));
    }
    m_AlertText->GetNode()->SetActive(true);
    m_AlertText->SetText(message);
}

// Returns true after showing the alert, and both build handlers then stop before any lesson, event
// or request. Confirming the alert opens the special mission view.
bool BuildingUpgradeView::IsSuspended() {
    if (!SpecialMissionService::HasInstance() || !SpecialMissionService::GetInstance()->IsBuildFuncNotWorking())
        return false;
    Alert::Show(
        LM::GetText("com@ConfirmToSpecialMissionView"), [] { SpecialMissionView::create(); }, nullptr);
    return true;
}

// Needs a chosen row, which both callers check. Row 550 lies in the 500 to 599 range and finishes
// lesson 11; row 202 is found in the table and finishes lesson 4; a row in neither finishes
// nothing.
void BuildingUpgradeView::FinishTutorial() {
    // The lessons that end on the build press for their row.
    static constexpr std::pair<int, int> kLessons[] = {{401, 2}, {202, 4}, {302, 5}, {203, 6}, {303, 7}, {102, 8}};
    constexpr int kFirstDesignCentre = 500, kLastDesignCentre = 599, kDesignCentreLesson = 11, kShipyardLesson = 2;
    const int row = m_BuildingVO->ID;
    if (row >= kFirstDesignCentre && row <= kLastDesignCentre) {
        return TutoCheckBtnClick::FinishTutoByTutoID(kDesignCentreLesson);
    }
    const auto lesson = std::ranges::find(kLessons, row, &std::pair<int, int>::first);
    if (lesson == std::end(kLessons)) return;
    // The step flag of Tuto2 is set before its lesson is finished. This applies to row 401 only,
    // the one entry with lesson 2.
    if (lesson->second == kShipyardLesson && m_Tuto2Object) {
        if (const auto shipyard = m_Tuto2Object->GetComponent<Tuto2>()) shipyard->FinishStep2 = true;
    }
    TutoCheckBtnClick::FinishTutoByTutoID(lesson->second);
}

void BuildingUpgradeView::OnBuildBtnClick() {
    if (!m_BuildingVO || IsSuspended()) return;
    FinishTutorial();
    AnalyticsManager::GetInstance()->CustomEvent("btn_build", m_BuildingVO->ID, m_BuildingVO->Type);
    // The -1 stands where the instant build passes its price, which tells the two kinds of build
    // apart.
    SpecialEventManager::GetInstance()->OnBuild(m_BuildingVO->ID, m_BuildingVO->Type, -1);
    SoundManager::PlaySound(m_BuildingInstID != 0 ? &SoundSlots::m_StartUpgrade_Voice
                                                  : &SoundSlots::m_StartBuild_Voice);
    Send(false);
}

void BuildingUpgradeView::OnInstantlyBtnClick() {
    if (!m_BuildingVO || IsSuspended()) return;
    FinishTutorial();
    // Takes the value from the cash button, since m_InstantlyPrice does not include a discount.
    const int64_t price = m_InstantlyCashButton->value();
    AnalyticsManager::GetInstance()->CustomEvent("btn_instantbuild", m_BuildingVO->ID, m_BuildingVO->Type, price);
    SpecialEventManager::GetInstance()->OnBuild(m_BuildingVO->ID, m_BuildingVO->Type, price);
    Send(true);
}

// An upgrade is addressed by its instance id alone, a new building by row id and position. Neither
// branch changes the view's own state.
void BuildingUpgradeView::Send(bool bIsInstant) {
    const auto buildings = BuildingService::GetInstance();
    const uint32_t transaction = m_BuildingInstID != 0 ? buildings->ReqBuildUpdate(m_BuildingInstID, bIsInstant)
                                                       : buildings->ReqBuild(m_BuildingVO->ID, m_Position, bIsInstant);
    // Both wait for the answer. A success closes the view; after a refusal the view shows its choice as before.
    ButtonLoading::Show(transaction, m_InstantlyButton);
    // Both buttons watch the same transaction, so only one of them carries the callback and
    // CheckCost runs once per answer.
    ButtonLoading::Show(transaction, m_BuildButton, false, {this, &BuildingUpgradeView::OnSendAnswered});
}

void BuildingUpgradeView::OnSendAnswered() {
    // Also called when the game shuts down with the request still out, after the services are gone.
    if (BuildingService::HasInstance()) CheckCost();
}

void BuildingUpgradeView::OnGetBtnClick() {
    // The stored number starts at 1, as GetResourceEnum expects, which leaves 0 free to mean that
    // nothing is short.
    if (m_NeedResource == 0) return;
    HandleQuickBuyCommand().Excute(New<QuickBuyData>(ResourceUtil::GetResourceEnum(m_NeedResource), GetNode()));
}

// Handles one requirement per press, the first entry of the first list that is not empty.
void BuildingUpgradeView::OnGotoBtnClick() {
    if (!m_BuildingVO) return;
    AnalyticsManager::GetInstance()->CustomEvent("btn_buildinggoto", m_BuildingVO->ID, m_BuildingVO->Type);
    if (const auto missing = m_BuildingVO->FillPreBuilding(); !missing.Empty()) return GoToBuilding(missing[0]);
    if (const auto research = m_BuildingVO->FillPreResearch(); !research.Empty()) {
        const auto tab = ResearchTypeConfProxy::GetInstance()->FindDataVO(research[0]->Type);
        // A research tab that has no row or is still locked at this station level gives an alert
        // instead of opening the research view.
        if (tab && StationLevel() >= tab->UnlockLevel) {
            ResearchView::Create(research[0]->Type)->SetPreView(GetNode(), true);
            return;
        }
        Alert::Show(nullptr, LM::GetText("com@BuildingGotoResearchAlert"));
        return;
    }
    if (const auto missions = m_BuildingVO->FillPreMission(); !missions.Empty())
        MissionInfoView::Create(missions[0])->SetPreView(GetNode(), true);
}

// Looks first for a standing building to raise, then for an empty position to build on, and gives
// an alert if neither exists. In both cases this view is pointed at the new target instead of
// opening a second one.
void BuildingUpgradeView::GoToBuilding(const Ptr<zen::BuildingVO>& pRequired) {
    const auto buildings = BuildingService::GetInstance();
    for (const Ptr<AdvancedBuildingVO>& building : buildings->GetAdvancedBuildingVOList()) {
        const auto row = building->BuildingVO();
        const int ring = StationPosition::RingOf(building->BuildingBaseInfo->pos);
        // A candidate must have the required type, be below the required level and stand on a ring
        // listed in Maxss. The first match is taken, even if a later one is closer to the level.
        if (row->Type != pRequired->Type || row->Level >= pRequired->Level || !pRequired->Maxss.Contains(ring))
            continue;
        const int pos = building->BuildingBaseInfo->pos;
        BuildingSelectSession::GetInstance()->ChooseBuilding(pos);
        if (StationManager::HasInstance()) StationManager::GetInstance()->MoveToBuilding(pos);
        // A building with a job in progress cannot be upgraded now, so its job goes to the command
        // for speeding up progress, together with the view before this one, and this view is
        // removed.
        if (building->BuildingBaseInfo->status != BuildingStatus::kIdle) {
            const auto job = ProgressService::GetInstance()->GetProgressInfo(ProgressType::BuildProgress, pos);
            HandleProgressAccCommand().Excute(New<ProgressAccData>(job, m_PreView));
            Destroy();
            return;
        }
        return SwitchTo(pos, building->NextBuildingVO(), building->BuildingBaseInfo->inst);
    }
    // Searches from the innermost ring outwards, so the lowest free position wins. Ring 3 and slot
    // 4 give position 34. Slot 0 is left out because it is kept for a module building.
    for (int ring = 1; ring <= StationLevel(); ++ring) {
        if (!pRequired->Maxss.Contains(ring)) continue;
        for (int slot = 1; slot <= 9; ++slot) {
            const int pos = ring * 10 + slot;
            const auto row = BuildingConfProxy::GetInstance()->GetDataVOByID(pos, pRequired->Type);
            if (!row || buildings->GetBuildingBaseInfoByPos(pos)) continue;
            BuildingSelectSession::GetInstance()->ChooseBuilding(pos);
            if (StationManager::HasInstance()) StationManager::GetInstance()->MoveToBuilding(pos);
            return SwitchTo(pos, row, 0);
        }
    }
    // Names the next station level: at level 3, rings 1 to 3 have been searched and the text
    // receives 4.
    Alert::Show(nullptr, LM::GetText("com@BuildingGotoAlert", StationLevel() + 1));
}

// Position, row and instance id must change together, since Send picks its request from the id and
// then uses the other two. The redraw waits for OnUpdate.
void BuildingUpgradeView::SwitchTo(int nPosition, const Ptr<zen::BuildingVO>& pRow, int nInstID) {
    m_Position = nPosition;
    m_BuildingVO = pRow;
    m_BuildingInstID = nInstID;
    m_ListPanel->SetActive(false);
    m_Invalidate = true;
}

void BuildingUpgradeView::OnResourceChange() { CheckCost(); }

void BuildingUpgradeView::OnBuildingChange(const Ptr<BuildingBaseInfo>& record) {
    // The event arrives for every position, so changes elsewhere must not close this view.
    if (!record || record->pos != m_Position) return;
    // A record of type 0 leaves the position without a building, so the view stays open and starts
    // over with the construction list.
    if (record->type == 0) return InitView(m_Position, m_PreView);
    // The core closes without going back and starts the station review. Any other building goes
    // back to the previous view. SetIsBack comes before DestroyCanvas in both cases.
    if (record->pos == StationPosition::kCore) {
        SetIsBack(false);
        DestroyCanvas();
        if (StationManager::HasInstance()) StationManager::GetInstance()->StationReview();
        return;
    }
    SetIsBack(true);
    DestroyCanvas();
    if (!BuildingMainView::HasInstance() && StationManager::HasInstance()) StationManager::GetInstance()->Reset();
}

void BuildingUpgradeView::OnHide() {
    m_ListPanel->SetActive(false);
    m_InfoPanel->GetNode()->SetActive(false);
    if (ShowBuildingModelUtil::HasInstance()) {
        // Over the main building view, the model returns to what stands at the position, replacing
        // the previewed row. Otherwise the model display is hidden.
        if (BuildingMainView::HasInstance()) {
            ShowBuildingModelUtil::GetInstance()->ShowBuilding(m_Position);
        } else {
            ShowBuildingModelUtil::GetInstance()->Hide();
        }
    }
    if (!BuildingMainView::HasInstance() && StationManager::HasInstance()) StationManager::GetInstance()->Reset();
}

void BuildingUpgradeView::OnDestroy() {
    if (BuildingMainView::HasInstance()) SoundManager::PlaySound(&SoundSlots::m_CloseBtnSound);
    if (m_CloseCallback) {
        // The callback is moved out and cleared before it runs, so it is called at most once even
        // if it leads back into this view. g_Instance still points here while it runs.
        const Callback<> close = std::move(m_CloseCallback);
        m_CloseCallback = nullptr;
        close();
    }
    HelpSystemManager::Withdraw();
    // A newer view may have registered itself in the meantime, and its entry must survive the end
    // of this one.
    if (g_Instance == this) g_Instance = nullptr;
    BaseCanvas::OnDestroy();
}

void BuildingUpgradeRender::Describe(Type<BuildingUpgradeRender>& type) {
    type.Field("m_Panel", &BuildingUpgradeRender::m_Panel)
        .Field("m_Group", &BuildingUpgradeRender::m_Group)
        .Field("m_Icon", &BuildingUpgradeRender::m_Icon)
        .Field("m_NameText", &BuildingUpgradeRender::m_NameText);
}

// Expects the pair of row and colour that RefreshList builds; data of another shape leaves the row
// as it was.
void BuildingUpgradeRender::RefreshView() {
    const Ptr<List<Value>> entry = m_pData.As<List<Value>>();
    if (!entry || entry->Count() != 2) return;
    const auto row = (*entry)[0].As<BuildingVO>();
    TResources::LoadSprite(m_Icon, row->Icon(), "png");
    m_NameText->SetText(row->ShortName);
    m_NameText->SetFontColor((*entry)[1].As<FontColor>());
    // Fresh data starts with the unselected look, so a selection has to come after the data is
    // set, as SelectFirst does.
    OnDisSelect();
}

// Slides the panel by 15 and shows it at full strength. OnDisSelect undoes both, so the two must
// stay in step.
void BuildingUpgradeRender::OnSelect() {
    Tween::MoveAnchored(m_Panel, {15, 0}, 0.2f);
    m_Group->SetAlpha(1);
}

void BuildingUpgradeRender::OnDisSelect() {
    Tween::MoveAnchored(m_Panel, {0, 0}, 0.2f);
    m_Group->SetAlpha(0.5f);
}

} // namespace zen
