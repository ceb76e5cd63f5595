/*
 * Fills the detail window of one research row, starts that research on the clock or for cash, and
 * opens the purchase of a resource that is short. Refresh works out from the player's state what
 * to show and leaves the cost lines to RefreshCost, which also runs alone when the player's stock
 * changes. Once a request has gone out, the button that sent it shows a loading state, the other
 * way to start is disabled, and the response closes the window.
 */
#include "station/research/views/ResearchInfoView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "heroes/tables/PieceProxy.h"
#include "items/quickbuy/CashButton.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyData.h"
#include "login/LoginService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/views/special/SpecialMissionView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/CalculateCashUtil.h"
#include "rules/tables/FuncDescVO.h"
#include "station/research/model/ResearchService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/research/views/ResearchRender.h"
#include "station/tables/BuildingVO.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/block/ButtonLoading.h"
#include "ui/block/DisableButton.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// OnResourceChange tests each change against these flags before it redraws the cost lines.
constexpr ResourceEnum kCostResources =
    ResourceEnum::Energy | ResourceEnum::Mineral | ResourceEnum::Crystal | ResourceEnum::Alloy;

// Both tests are needed: a finished level 3 of 10 still has levels above it, and an unfinished
// level 10 can still be researched.
bool IsComplete(const ResearchVO& row) {
    return ResearchService::GetInstance()->IsResearchFinished(row.ID) && row.Level >= row.MaxLevel;
}

} // namespace

// Makes the widgets and two click handlers known by name. The handler of the instant button is not
// among them, because OnCreate adds it to the cash button in code.
void ResearchInfoView::Describe(Type<ResearchInfoView>& type) {
    type.Field("m_NameText", &ResearchInfoView::m_NameText)
        .Field("m_TimeText", &ResearchInfoView::m_TimeText)
        .Field("m_InfoPanelL", &ResearchInfoView::m_InfoPanelL)
        .Field("m_LevelL", &ResearchInfoView::m_LevelL)
        .Field("m_FuncL", &ResearchInfoView::m_FuncL)
        .Field("m_InfoPanelR", &ResearchInfoView::m_InfoPanelR)
        .Field("m_LevelR", &ResearchInfoView::m_LevelR)
        .Field("m_FuncR", &ResearchInfoView::m_FuncR)
        .Field("m_EnergyPanel", &ResearchInfoView::m_EnergyPanel)
        .Field("m_EnergyCostText", &ResearchInfoView::m_EnergyCostText)
        .Field("m_MineralPanel", &ResearchInfoView::m_MineralPanel)
        .Field("m_MineralCostText", &ResearchInfoView::m_MineralCostText)
        .Field("m_CrystalPanel", &ResearchInfoView::m_CrystalPanel)
        .Field("m_CrystalCostText", &ResearchInfoView::m_CrystalCostText)
        .Field("m_AlloyPanel", &ResearchInfoView::m_AlloyPanel)
        .Field("m_AlloyCostText", &ResearchInfoView::m_AlloyCostText)
        .Field("m_AlertPanel", &ResearchInfoView::m_AlertPanel)
        .Field("m_AlertText", &ResearchInfoView::m_AlertText)
        .Field("m_InstantlyButton", &ResearchInfoView::m_InstantlyButton)
        .Field("m_InstantlyCashButton", &ResearchInfoView::m_InstantlyCashButton)
        .Field("m_ResearchButton", &ResearchInfoView::m_ResearchButton)
        .Field("m_GetButton", &ResearchInfoView::m_GetButton)
        .Handler("OnResearchBtnClick", &ResearchInfoView::OnResearchBtnClick)
        .Handler("OnGetBtnClick", &ResearchInfoView::OnGetBtnClick);
}

Ref<ResearchInfoView> ResearchInfoView::Create(const Ptr<ResearchVO>& pResearchVO) {
    const auto view = Instantiate<ResearchInfoView>(kTemplate);
    // The row is set only after Instantiate has returned, so whatever runs during that call finds
    // it null. The handlers and both refresh methods test for this.
    view->m_ResearchVO = pResearchVO;
    return view;
}

// Gives one reason at a time, and the first one found wins: piece, buildings, researches, then the
// queue. A row that lacks a building while another research is running reports the building alone.
std::string ResearchInfoView::Blocker(const ResearchVO& row, bool isQueueBusy) {
    if (const Ptr<PieceVO> piece = row.FillPrePiece()) return LM::GetText("com@NeedPiece", piece->name);
    if (const auto buildings = row.FillPreBuilding(); !buildings.Empty()) {
        return LM::GetText("com@NeedBuilding", ResearchRender::Names(buildings));
    }
    if (const auto researches = row.FillPreResearch(); !researches.Empty()) {
        return LM::GetText("com@NeedResearch", ResearchRender::Names(researches));
    }
    return isQueueBusy ? LM::GetText("Research@ResearchQueueFull") : "";
}

void ResearchInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    m_InstantlyCashButton->onClick().Add({this, &ResearchInfoView::OnInstantlyBtnClick});
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE, {this, &ResearchInfoView::OnResourceChange});
    // The finished levels can change while the window is open; Refresh then works out the buttons
    // and the alert again.
    ResearchService::GetInstance()->Listen(ResearchService::ON_RESEARCH_CHANGE, {this, &ResearchInfoView::Refresh});
    IdletutoBtn::ValidOperation();
}

void ResearchInfoView::OnStart() {
    BaseCanvas::OnStart();
    Refresh();
}

// Fills one of the two effect panels, or hides it when there is no row to show.
void ResearchInfoView::ShowEffect(const Ref<Node>& panel, const Ref<TText>& level, const Ref<TText>& effect,
                                  const Ptr<ResearchVO>& row) {
    panel->SetActive(bool(row));
    if (!row) return;
    level->SetText(LM::GetText("com@Lv", LM::GetFormat(row->Level)));
    // A row without an effect has none to tell: its description is shown elsewhere.
    effect->SetText(row->FuncDescVO ? row->FuncDescVO->GetDesc(true, true) : std::string());
}

void ResearchInfoView::Refresh() {
    if (!m_ResearchVO) return;
    const ResearchVO& row = *m_ResearchVO;
    const bool finished = ResearchService::GetInstance()->IsResearchFinished(m_ResearchVO);
    m_NameText->SetText(row.Name);
    m_TimeText->SetText(TimeUtil::GetTimeString(row.GainCostTime()));
    // With the last level finished there is nothing left to start. The level moves to the left
    // panel, the right one is hidden, and the buttons, the alert and the cost lines are switched
    // off.
    if (IsComplete(row)) {
        ShowEffect(m_InfoPanelL, m_LevelL, m_FuncL, m_ResearchVO);
        ShowEffect(m_InfoPanelR, m_LevelR, m_FuncR, nullptr);
        for (const auto& node :
             {m_InstantlyButton->GetNode(), m_ResearchButton->GetNode(), m_GetButton->GetNode(), m_AlertPanel}) {
            node->SetActive(false);
        }
        for (const auto& line : {m_EnergyPanel, m_MineralPanel, m_CrystalPanel, m_AlloyPanel}) line->SetActive(false);
        return;
    }
    const bool isFirst = !finished && row.Level == 1;
    // The left panel shows the level below, found by the id just under this one: for a row with id
    // 10103 and level 3 that is 10102. A level 1 row has none, which hides the panel.
    const Ptr<ResearchVO> previous =
        !isFirst && row.Level > 1 && row.ID != 1 ? ResearchConfProxy::GetInstance()->FindDataVO(row.ID - 1) : nullptr;
    ShowEffect(m_InfoPanelL, m_LevelL, m_FuncL, previous);
    ShowEffect(m_InfoPanelR, m_LevelR, m_FuncR, m_ResearchVO);

    // This has to come before RefreshCost, which does nothing while the instant button is inactive
    // and otherwise hides one of the other two again.
    for (const auto& button : {m_InstantlyButton, m_ResearchButton, m_GetButton}) button->GetNode()->SetActive(true);
    m_PieceVO = row.FillPrePiece();
    // A running research is left out on purpose of this test's result: a missing prerequisite
    // stops both ways to start, a busy queue only the timed one, through the alert below.
    const bool isMissing = m_PieceVO || !row.FillPreBuilding().Empty() || !row.FillPreResearch().Empty();
    if (isMissing) {
        m_InstantlyButton->SetInteractable(false);
        m_InstantlyCashButton->SetPriceText("N/A");
        m_InstantlyCashButton->SetDiscountActive(false);
    } else {
        m_InstantlyButton->SetInteractable(true);
        m_InstantlyCashButton->SetValue(CalculateCashUtil::GetCashByTime(row.CostTime) +
                                        CalculateCashUtil::GetCashByResource(row.GainResourceCost()));
    }
    const std::string alert = Blocker(row, bool(ResearchService::GetInstance()->ResearchProgressInfo()));
    m_AlertPanel->SetActive(!alert.empty());
    m_AlertText->SetText(alert);
    m_ResearchButton->SetInteractable(alert.empty());
    RefreshCost();
}

void ResearchInfoView::OnResourceChange(ResourceEnum changed) {
    if (!ResourceExtension::ContentValue(changed, kCostResources)) return;
    RefreshCost();
}

void ResearchInfoView::RefreshCost() {
    // An inactive instant button marks a completed research. Without this test, a later change of
    // stock would bring back cost lines and a button that Refresh has hidden.
    if (!m_ResearchVO || !m_InstantlyButton->GetNode()->IsActive()) return;
    m_NeedResource = 0;
    const List<int64_t> cost = m_ResearchVO->GainResourceCost();
    // The order has to match that of ResourceCost and the numbering of GetResourceEnum, since one
    // index serves all three.
    const std::pair<Ref<Node>, Ref<TText>> lines[] = {{m_EnergyPanel, m_EnergyCostText},
                                                      {m_MineralPanel, m_MineralCostText},
                                                      {m_CrystalPanel, m_CrystalCostText},
                                                      {m_AlloyPanel, m_AlloyCostText}};
    for (int index = 0; index < 4; ++index) {
        const auto& [line, text] = lines[index];
        const int64_t amount = cost.GetOr(index);
        line->SetActive(amount > 0);
        if (amount <= 0) continue;
        text->SetText(LM::GetFormat(amount));
        const bool isShort = ResourceUtil::GetValue(ResourceUtil::GetResourceEnum(index + 1)) < amount;
        text->SetFontColor(isShort ? FontColor::RED : FontColor::WHITE);
        // Stored as index + 1, so that 0 can mean that nothing is short. A later line overwrites
        // an earlier one: if mineral (2) and alloy (4) are both short, 4 remains and the purchase
        // is for alloy.
        if (isShort) m_NeedResource = index + 1;
    }
    // Exactly one of these two is visible, so a shortage puts buying in the place of starting.
    // Whether the research button can be pressed is still decided by Refresh.
    m_GetButton->GetNode()->SetActive(m_NeedResource != 0);
    m_ResearchButton->GetNode()->SetActive(m_NeedResource == 0);
}

void ResearchInfoView::OnResearchBtnClick() {
    if (!m_ResearchVO) return;
    // When the special mission service reports that research is not working, the player is offered
    // the way to that view and no request is sent.
    if (SpecialMissionService::HasInstance() && SpecialMissionService::GetInstance()->IsResearchFuncNotWorking()) {
        Alert::Show(
            LM::GetText("com@ConfirmToSpecialMissionView"), [] { SpecialMissionView::create(); }, nullptr);
        return;
    }
    constexpr int kFirstResearch = 10101, kResearchLesson = 9;
    // The click itself finishes the lesson, before the request is sent and whatever comes of it.
    if (m_ResearchVO->ID == kFirstResearch) TutoCheckBtnClick::FinishTutoByTutoID(kResearchLesson);
    AnalyticsManager::GetInstance()->CustomEvent("btn_research", m_ResearchVO->ID, false);
    const uint32_t transaction =
        ResearchService::GetInstance()->ReqReseach(m_ResearchVO->ID, m_ResearchVO->GainCostTime(), 0);
    // Nothing sent leaves both buttons as they were, for another try.
    if (transaction == 0) return;
    ButtonLoading::Show(transaction, m_ResearchButton->GetNode(), {this, &ResearchInfoView::OnResponse});
    // Keeps the player from sending an instant request while the timed one is waiting for its
    // reply.
    DisableButton::Show(m_InstantlyButton)->time = DisableButton::kUntilClosed;
}

void ResearchInfoView::OnInstantlyBtnClick() {
    if (!m_ResearchVO) return;
    // Read from the button and not worked out again, so the request carries the price on display.
    const int64_t price = m_InstantlyCashButton->value();
    AnalyticsManager::GetInstance()->CustomEvent("btn_research", m_ResearchVO->ID, true);
    const uint32_t transaction = ResearchService::GetInstance()->ReqReseach(m_ResearchVO->ID, 0, price);
    if (transaction == 0) return;
    ButtonLoading::Show(transaction, m_InstantlyButton->GetNode(), {this, &ResearchInfoView::OnResponse});
    DisableButton::Show(m_ResearchButton)->time = DisableButton::kUntilClosed;
}

// The callback brings no result code, so the window closes without looking at how the request
// went.
void ResearchInfoView::OnResponse() { DestroyCanvas(); }

void ResearchInfoView::OnGetBtnClick() {
    if (m_NeedResource == 0) return;
    // The number goes back through the same conversion that RefreshCost used to read the stock, so
    // the purchase is for the resource that was found short.
    HandleQuickBuyCommand().Excute(New<QuickBuyData>(ResourceUtil::GetResourceEnum(m_NeedResource), GetNode()));
}

} // namespace zen
